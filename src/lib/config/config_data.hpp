#pragma once

#include <string>

namespace config {

// An explicit root directory; when empty the environment decides.
struct ConfigData {
  std::string RootDir;
};

}  // namespace config
