/*
 * Turns a FetcherMod into SQL statement text plus positional arguments. Filters renders each
 * filter variant through Renderer, joining them with AND and appending each bound value in the
 * same order as its question mark in the text. BuildSelect and BuildCountedPage assemble the
 * column list, FROM and WHERE, ORDER BY and LIMIT/OFFSET; Paginate normalises page and per-page on
 * the mod it is given, so the same mod afterwards feeds CalculatePagination. Query and QueryRow
 * pass the built text and arguments to SqlDb.
 */
#include "src/lib/fetcher/fetcher.hpp"

#include <array>
#include <limits>

#include "src/lib/error/error.hpp"
#include "src/lib/sql/quote_ident.hpp"

namespace fetcher {
namespace {

// The operators an operation filter may render; anything else would be SQL of the caller's.
constexpr std::array<std::string_view, 10> kOperators{"=",  "!=", "<>",   "<",        ">",
                                                      "<=", ">=", "LIKE", "NOT LIKE", "GLOB"};

// prefix is the alias with its dot ("o.") or empty; args is shared by every call, so the order in
// which filters are rendered fixes the order of the arguments.
struct Renderer {
  const std::string& prefix;
  sql::Args& args;

  // Column names are quoted into the text; values never are, they only appear as markers bound
  // through args.
  std::string col(const std::string& column) const { return prefix + sql::QuoteIdent(column); }

  template <typename V>
  std::string in(const std::string& column, const char* op, const std::vector<V>& values) const {
    // Values are bound first, then exactly as many markers are written: three ids give col IN
    // (?,?,?).
    for (const auto& v : values) args.emplace_back(v);
    return col(column) + op + "(" + Fetcher::repeater(values.size()) + ")";
  }

  std::string operator()(const ExactStringValueFilter& f) const {
    args.emplace_back(f.Value);
    return col(f.Column) + " = ?";
  }
  std::string operator()(const ExactIntegerValueFilter& f) const {
    args.emplace_back(f.Value);
    return col(f.Column) + " = ?";
  }
  std::string operator()(const ExactBooleanValueFilter& f) const {
    args.emplace_back(std::string(f.Value ? "1" : "0"));
    return col(f.Column) + " = ?";
  }
  std::string operator()(const ContainsStringValueFilter& f) const {
    args.emplace_back("%" + f.Value + "%");
    return col(f.Column) + " LIKE ?";
  }
  std::string operator()(const UnequalStringValueFilter& f) const {
    args.emplace_back(f.Value);
    return col(f.Column) + " != ?";
  }
  std::string operator()(const OperationStringValueFilter& f) const {
    bool known = false;
    // The operation must equal one entry exactly, case and spacing included ("like" is refused),
    // and the refusal raises a bare text before any argument is added.
    for (auto op : kOperators) known = known || op == f.Operation;
    if (!known) erro::P("Unknown filter operation");
    args.emplace_back(f.Value);
    return col(f.Column) + " " + f.Operation + " ?";
  }
  std::string operator()(const InStringValuesFilter& f) const {
    return in(f.Column, " IN ", f.Values);
  }
  std::string operator()(const InIntegerValuesFilter& f) const {
    return in(f.Column, " IN ", f.Values);
  }
  std::string operator()(const NotInStringValuesFilter& f) const {
    return in(f.Column, " NOT IN ", f.Values);
  }
  std::string operator()(const AbsentValueFilter& f) const { return col(f.Column) + " IS NULL"; }
  std::string operator()(const PresentValueFilter& f) const {
    return col(f.Column) + " IS NOT NULL";
  }
};

std::string orderTerm(const FetcherOrderBy& o) {
  return "o." + sql::QuoteIdent(o.Column) + " " + o.Order;
}

std::string fromWhere(const std::string& table, const std::string& alias,
                      const std::string& where) {
  std::string q = " FROM " + table + " AS " + alias;
  if (!where.empty()) q += " WHERE " + where;
  return q;
}

std::string orderBy(const FetcherMod& mod) {
  if (!mod.OrderBys.empty()) {
    std::string q = " ORDER BY ";
    for (std::size_t i = 0; i < mod.OrderBys.size(); ++i) {
      if (i > 0) q += ", ";
      q += orderTerm(mod.OrderBys[i]);
    }
    return q;
  }
  if (mod.DefaultOrder) return " ORDER BY " + orderTerm(*mod.DefaultOrder);
  return "";
}

std::string columnList(const std::vector<std::string>& columns) {
  std::string q;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) q += ", ";
    q += "o." + sql::QuoteIdent(columns[i]);
  }
  return q;
}

}  // namespace

// repeater(3) gives "?,?,?"; zero gives an empty string.
std::string Fetcher::repeater(std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += i == 0 ? "?" : ",?";
  return out;
}

std::pair<std::string, sql::Args> Fetcher::Filters(const FetcherMod& mod,
                                                   const std::string& alias) const {
  // An empty alias leaves columns unqualified; BuildSelect passes "o", the count subquery "n".
  const std::string prefix = alias.empty() ? "" : alias + ".";
  sql::Args args;
  std::string where;
  for (const auto& f : mod.Filters) {
    // Filters are always combined with AND; with none the where stays empty and fromWhere leaves
    // out the WHERE clause.
    if (!where.empty()) where += " AND ";
    where += std::visit(Renderer{prefix, args}, f);
  }
  return {where, std::move(args)};
}

std::string Fetcher::Paginate(FetcherMod& mod) const {
  // The mod is normalised in place: a non-positive per-page takes the default, one above the
  // maximum is capped, a page below 1 becomes 1.
  if (mod.PerPage <= 0) mod.PerPage = kDefaultPerPage;
  if (mod.PerPage > kMaxPerPage) mod.PerPage = kMaxPerPage;
  if (mod.Page <= 0) mod.Page = 1;
  // Pages come from the URL: past the 64-bit range the offset saturates, giving an empty page.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // (Page - 1) * PerPage overflows exactly when Page - 1 exceeds max / PerPage; otherwise page 3
  // at 20 per page gives OFFSET 40.
  const std::int64_t offset =
      mod.Page - 1 > kMax / mod.PerPage ? kMax : (mod.Page - 1) * mod.PerPage;
  return "LIMIT " + std::to_string(mod.PerPage) + " OFFSET " + std::to_string(offset);
}

std::pair<std::string, sql::Args> Fetcher::BuildSelect(
    FetcherMod& mod, const std::string& table, const std::vector<std::string>& columns) const {
  auto [where, args] = Filters(mod, "o");
  // A count is the same in any order; ordering it would only cost a sort of nothing.
  std::string q = "SELECT " + (mod.Count ? std::string("COUNT(*)") : columnList(columns)) +
                  fromWhere(table, "o", where);
  // A count drops ORDER BY and pagination, leaving the mod's page fields untouched; One still adds
  // LIMIT 1.
  if (!mod.Count) q += orderBy(mod);
  if (mod.Paginated && !mod.Count) q += " " + Paginate(mod);
  if (mod.One) q += " LIMIT 1";
  return {std::move(q), std::move(args)};
}

std::pair<std::string, sql::Args> Fetcher::BuildCountedPage(
    FetcherMod& mod, const std::string& table, const std::vector<std::string>& columns) const {
  // The count is a subquery of its own (alias n), so SQLite runs it once per statement, from
  // the table's b-tree count when nothing filters; its markers come first in the text.
  auto [countWhere, args] = Filters(mod, "n");
  auto [where, pageArgs] = Filters(mod, "o");
  // The count subquery's markers come first in the text, so its arguments do too; the same filters
  // are bound twice, so one filter value v gives args [v, v].
  args.insert(args.end(), std::make_move_iterator(pageArgs.begin()),
              std::make_move_iterator(pageArgs.end()));
  // Each page row carries the total as an extra last column after the entity's columns.
  std::string q = "SELECT " + columnList(columns) + ", (SELECT COUNT(*)" +
                  fromWhere(table, "n", countWhere) + ")" + fromWhere(table, "o", where) +
                  orderBy(mod) + " " + Paginate(mod);
  return {std::move(q), std::move(args)};
}

FetcherPagination& Fetcher::CalculatePagination(FetcherPagination& p, const FetcherMod& mod) const {
  p.Page = mod.Page;
  p.PerPage = mod.PerPage;
  // Guards the division when the mod's per-page was never normalised.
  const std::int64_t per = p.PerPage > 0 ? p.PerPage : 1;
  // Total 45 at 20 per page gives LastPage 3, total 40 gives 2; total 0 gives (-1) / 20 + 1 = 1,
  // so there is always at least one page.
  p.LastPage = (p.Total - 1) / per + 1;
  return p;
}

void Fetcher::MustHave(bool found, const FetcherMod& mod) const {
  // The raised Error carries the mod's debug text under the key "mod".
  if (!found) erro::P(erro::N("Must have")->KV("mod", mod.Debug()));
}

bool Fetcher::IsNoRow(const fault::ErrorPtr& err) {
  return sql_db::SqlDb::IsNoRow(err);
}

std::pair<dbapi::Rows, fault::ErrorPtr> Fetcher::Query(const ctx::Context& c,
                                                       const std::string& query,
                                                       const sql::Args& args) const {
  return SqlDb->Query(c, query, args);
}

dbapi::Row Fetcher::QueryRow(const ctx::Context& c, const std::string& query,
                             const sql::Args& args) const {
  return SqlDb->QueryRow(c, query, args);
}

}  // namespace fetcher
