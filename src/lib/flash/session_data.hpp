#pragma once

#include <map>
#include <string>
#include <vector>

namespace flash {

// What one cookie session holds: named texts and the ordered one-shot flash texts.
struct SessionData {
  std::map<std::string, std::string> Values = {};
  std::vector<std::string> Flashes = {};

  friend bool operator==(const SessionData&, const SessionData&) = default;
};

}  // namespace flash
