/*
 * Counts, per table name, how many times Count has listed that name. A mutex guards the map, so
 * other threads read whole updates. Of looks a name up without inserting it.
 */
#include "src/lib/dbapi/table_changes.hpp"

namespace dbapi {

void TableChanges::Count(const std::vector<std::string>& tables) {
  std::lock_guard lock(mu_);
  // A name listed twice in one call is counted twice.
  for (const auto& table : tables) ++counts_[table];
}

std::uint64_t TableChanges::Of(std::string_view table) const {
  std::lock_guard lock(mu_);
  const auto found = counts_.find(table);
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace dbapi
