#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/fetcher/fetcher.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/lib/table/table.hpp"

namespace fetcher {

template <table::Descriptor E>
using List = std::vector<std::shared_ptr<E>>;

// Page 1 at 25 per page, in the kind's default order (none for most kinds).
template <table::Descriptor E>
FetcherMod DefaultMod() {
  FetcherMod mod;
  mod.Page = 1;
  mod.PerPage = kDefaultPerPage;
  if (!E::kDefaultOrder.empty())
    mod.DefaultOrder = FetcherOrderBy{"ASC", std::string(E::kDefaultOrder)};
  return mod;
}

// The rows of a built read, in the order the database returns them; with a count target, the
// read has one more column after the kind's, scanned into it on every row. Failures of the
// statement, of a row, of the stepping and of closing are raised; the rows are closed on every
// way out, so the connection is free again when this returns or raises.
template <table::Descriptor E>
List<E> ReadRows(const Fetcher& f, const table::Table<E>& t, const ctx::Context& c,
                 const std::string& query, const sql::Args& args,
                 std::int64_t* count = nullptr) {
  auto [rows, err] = f.Query(c, query, args);
  lib::Poe(err);
  List<E> out;
  // Every scan writes each target whole, so one row buffer serves them all.
  table::Eso<E> eso;
  dbapi::Targets targets = t.EsoToPointers(eso);
  if (count != nullptr) targets.emplace_back(count);
  while (rows.Next()) {
    lib::Poe(rows.Scan(targets));
    out.push_back(t.EsoToEntity(std::move(eso)));
  }
  lib::Poe(rows.Err());
  lib::Poe(rows.Close());
  return out;
}

// Every row the mod selects, in the order the database returns them.
template <table::Descriptor E>
List<E> ReadSet(const Fetcher& f, const table::Table<E>& t, const ctx::Context& c,
                FetcherMod& mod) {
  auto [query, args] = f.BuildSelect(mod, t.Name(), t.Columns());
  return ReadRows(f, t, c, query, args);
}

// The field list of a kind's reader: the query builder and the kind's table, under the names
// the container gives them ("GardenTable").
template <table::Descriptor E, class Self>
constexpr auto ReaderFields() {
  return std::tuple{reflect::Field{"Fetcher", &Self::Fetcher},
                    reflect::Field{table::RoleName<E, "Table">::Value, &Self::Table}};
}

}  // namespace fetcher
