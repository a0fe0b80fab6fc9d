#pragma once

#include <string>
#include <vector>

#include "src/lib/special_views/frame.hpp"

namespace special_views {

// One stack the error page lets the developer pick: "error" (where the error was made) or
// "recover" (where the failure was raised, and its callers).
struct StackOption {
  std::string label;
  std::vector<Frame> frames;
};

}  // namespace special_views
