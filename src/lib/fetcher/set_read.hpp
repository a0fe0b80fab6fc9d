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

// Every row the mod selects, in the order the database returns them. Failures of the
// statement, of a row, of the stepping and of closing are raised; the rows are closed on every
// way out, so the connection is free again when this returns or raises.
template <table::Descriptor E>
List<E> ReadSet(const Fetcher& f, const table::Table<E>& t, const ctx::Context& c,
                FetcherMod& mod) {
  auto [query, args] = f.BuildSelect(mod, t.Name(), t.Columns());
  auto [rows, err] = f.Query(c, query, args);
  lib::Poe(err);
  List<E> out;
  while (rows.Next()) {
    table::Eso<E> eso;
    lib::Poe(rows.Scan(t.EsoToPointers(eso)));
    out.push_back(t.EsoToEntity(eso));
  }
  lib::Poe(rows.Err());
  lib::Poe(rows.Close());
  return out;
}

// The field list of a kind's reader: the query builder and the kind's table, under the names
// the container gives them ("GardenTable").
template <table::Descriptor E, class Self>
constexpr auto ReaderFields() {
  return std::tuple{reflect::Field{"Fetcher", &Self::Fetcher},
                    reflect::Field{table::RoleName<E, "Table">::Value, &Self::Table}};
}

}  // namespace fetcher
