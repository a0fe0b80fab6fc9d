#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "src/lib/logger/profile.hpp"

namespace logger {

// The logger's own state. Level and the flags are set before serving and only read after;
// the profiles are shared by request tasks and guarded by Mu.
struct LoggerData {
  std::string Level;
  bool Profiling = false;
  bool Tracing = false;
  std::vector<ProfilePtr> Profiles;
  std::mutex Mu;
};

}  // namespace logger
