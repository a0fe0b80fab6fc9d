#pragma once

#include <string>
#include <vector>

namespace hydrator {

// The relation names from an entity outwards; only paths of one name are loaded.
struct HydratingPath {
  std::vector<std::string> Path;
};

}  // namespace hydrator
