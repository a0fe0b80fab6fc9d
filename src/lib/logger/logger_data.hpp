#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "src/lib/logger/profile.hpp"

namespace logger {

// The logger's own state. Level and the flags are set before serving and only read after;
// the profiles are shared by request tasks and guarded by Mu. Only the latest requests keep
// their profile, so that a long development session does not grow without end.
struct LoggerData {
  static constexpr std::size_t kMaxProfiles = 1000;

  std::string Level;
  bool Profiling = false;
  bool Tracing = false;
  std::deque<ProfilePtr> Profiles;  // oldest first
  std::mutex Mu;
};

}  // namespace logger
