/*
 * Stores the relation paths a hydrator should load; a lookup matches a stored path only name for
 * name and length for length, so {"a"} never matches {"a","b"}.
 */
#include "src/lib/hydrator/hydrator_mod.hpp"

#include <algorithm>

namespace hydrator {

void HydratorMod::AddHydratingPath(std::initializer_list<std::string_view> names) {
  Paths.push_back(HydratingPath{{names.begin(), names.end()}});
}

bool HydratorMod::Contains(std::initializer_list<std::string_view> names) const {
  return std::any_of(Paths.begin(), Paths.end(), [&](const HydratingPath& p) {
    return std::equal(p.Path.begin(), p.Path.end(), names.begin(), names.end());
  });
}

}  // namespace hydrator
