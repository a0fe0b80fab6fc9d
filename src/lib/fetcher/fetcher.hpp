#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/fetcher/fetcher_mod.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/sql.hpp"
#include "src/lib/sql_db/sql_db.hpp"

namespace fetcher {

inline constexpr std::int64_t kDefaultPerPage = 25;
inline constexpr std::int64_t kMaxPerPage = 100;

// The query builder: renders a FetcherMod into one SELECT or COUNT with its arguments, and
// completes the pagination of a page read. Holds no state.
struct Fetcher {
  std::shared_ptr<sql_db::SqlDb> SqlDb;

  // The conditions joined by " AND ", columns prefixed with the alias and a dot.
  std::pair<std::string, sql::Args> Filters(const FetcherMod& mod, const std::string& alias) const;
  // Normalises the page and page size in the mod, then "LIMIT n OFFSET m".
  std::string Paginate(FetcherMod& mod) const;
  std::pair<std::string, sql::Args> BuildSelect(FetcherMod& mod, const std::string& table,
                                                const std::vector<std::string>& columns) const;
  // One page of the mod's rows (normalising its page) with one more column after the given
  // ones: the count of all rows its filters select. Page and count come from one statement,
  // so from one snapshot of the data.
  std::pair<std::string, sql::Args> BuildCountedPage(FetcherMod& mod, const std::string& table,
                                                     const std::vector<std::string>& columns) const;
  FetcherPagination& CalculatePagination(FetcherPagination& p, const FetcherMod& mod) const;
  // Raises "Must have" with the mod's conditions when nothing was found.
  void MustHave(bool found, const FetcherMod& mod) const;
  static bool IsNoRow(const fault::ErrorPtr& err);

  std::pair<dbapi::Rows, fault::ErrorPtr> Query(const ctx::Context& c, const std::string& query,
                                                const sql::Args& args) const;
  dbapi::Row QueryRow(const ctx::Context& c, const std::string& query, const sql::Args& args) const;

  // n markers joined by ",".
  static std::string repeater(std::size_t n);

  TAVORO_FIELDS(SqlDb)
};

}  // namespace fetcher
