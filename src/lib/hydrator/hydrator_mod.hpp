#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "src/lib/hydrator/hydrating_path.hpp"

namespace hydrator {

// The relations a hydrator is asked to load.
struct HydratorMod {
  std::vector<HydratingPath> Paths;

  // Appends one path of the given names.
  void AddHydratingPath(std::initializer_list<std::string_view> names);
  // Whether some path is exactly these names (same length, same texts).
  bool Contains(std::initializer_list<std::string_view> names) const;
};

}  // namespace hydrator
