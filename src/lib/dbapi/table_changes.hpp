#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace dbapi {

// How many ended write transactions of one database may have changed each table, as the
// writing connection saw them: a count moves only once the transaction that changed the table
// has committed (or rolled back, which only costs a reader of the count one needless reread).
// Whoever keeps something derived from a table compares counts to know whether to read it again.
class TableChanges {
 public:
  void Count(const std::vector<std::string>& tables);
  // Zero for a table no transaction has changed yet.
  std::uint64_t Of(std::string_view table) const;

 private:
  mutable std::mutex mu_;
  std::map<std::string, std::uint64_t, std::less<>> counts_;
};

}  // namespace dbapi
