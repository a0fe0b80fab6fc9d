#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/lib/logger/log.hpp"

namespace logger {

// The lines of one request, oldest first. Guarded by the logger's lock.
struct Profile {
  std::string Uid;
  std::vector<LogPtr> Logs;
};

using ProfilePtr = std::shared_ptr<Profile>;

// The form in which a profile travels to the development tool: the request id (under its
// request key) and "logs", lines and
// pairs under their field names, empty lists as null. `logs` is a copy taken under the lock.
nlohmann::json ProfileJson(const std::string& uid, const std::vector<LogPtr>& logs);

}  // namespace logger
