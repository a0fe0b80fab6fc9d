#include "src/lib/relationer/relationer.hpp"

#include <algorithm>

namespace relationer {

std::vector<std::string> Relationer::GetUniqueIds(const std::vector<std::string>& ids) const {
  // Lists are pages of at most a hundred entities: a linear look-up beats hashing here.
  std::vector<std::string> out;
  for (const auto& id : ids) {
    if (!id.empty() && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  return out;
}

}  // namespace relationer
