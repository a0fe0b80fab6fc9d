#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "src/lib/fetcher/set_read.hpp"

namespace fetcher {

// All the reads of one entity kind: sets, sets by ids, pages with their count, single rows.
// A read without a FetcherMod uses Mod(); a read changes the mod it is given (flags, filters,
// normalised page), so callers make a fresh one per read.
template <table::Descriptor E>
struct EntityFetcher {
  using Entity = E;
  using List = fetcher::List<E>;
  using Found = std::tuple<std::shared_ptr<E>, bool, fault::ErrorPtr>;

  std::shared_ptr<fetcher::Fetcher> Fetcher;
  std::shared_ptr<table::Table<E>> Table;

  FetcherMod Mod() const { return DefaultMod<E>(); }
  // (rows, error): the error is always empty, failures are raised.
  std::pair<List, fault::ErrorPtr> FindAll(const ctx::Context& c, FetcherMod* mod = nullptr) const {
    return FindSet(c, mod);
  }
  std::pair<List, fault::ErrorPtr> FindSet(const ctx::Context& c, FetcherMod* mod = nullptr) const {
    FetcherMod fallback;
    return {read(c, orMod(mod, fallback)), nullptr};
  }
  List MustFindAll(const ctx::Context& c) const { return FindAll(c).first; }

  std::pair<List, fault::ErrorPtr> FindSetIn(const ctx::Context& c,
                                             const std::vector<std::string>& ids,
                                             FetcherMod* mod = nullptr) const {
    return FindSetInColumn(c, "id", ids, mod);
  }
  std::pair<List, fault::ErrorPtr> FindSetInGardenIds(const ctx::Context& c,
                                                      const std::vector<std::string>& ids,
                                                      FetcherMod* mod = nullptr) const
      requires(table::HasColumn<E>("garden_id")) {
    return FindSetInColumn(c, "garden_id", ids, mod);
  }
  std::pair<List, fault::ErrorPtr> FindSetInPlantIds(const ctx::Context& c,
                                                     const std::vector<std::string>& ids,
                                                     FetcherMod* mod = nullptr) const
      requires(table::HasColumn<E>("plant_id")) {
    return FindSetInColumn(c, "plant_id", ids, mod);
  }
  std::pair<List, fault::ErrorPtr> FindSetInPlantationIds(const ctx::Context& c,
                                                          const std::vector<std::string>& ids,
                                                          FetcherMod* mod = nullptr) const
      requires(table::HasColumn<E>("plantation_id")) {
    return FindSetInColumn(c, "plantation_id", ids, mod);
  }
  // The rows whose column holds one of the ids; no ids, no rows.
  std::pair<List, fault::ErrorPtr> FindSetInColumn(const ctx::Context& c, const std::string& column,
                                                   const std::vector<std::string>& ids,
                                                   FetcherMod* mod = nullptr) const {
    FetcherMod fallback;
    FetcherMod& m = orMod(mod, fallback);
    m.InStringValuesFilter(column, ids);
    // Through an index on the column the rows would come grouped by its values; without an
    // order of their own they keep the storage order (ids ascend with it).
    if (m.OrderBys.empty() && !m.DefaultOrder) m.DefaultOrder = FetcherOrderBy{"ASC", "id"};
    return {read(c, m), nullptr};
  }

  // One page and the count of all rows its filters select, read together.
  std::tuple<List, FetcherPagination, fault::ErrorPtr> FindPage(const ctx::Context& c,
                                                                FetcherMod* mod = nullptr) const {
    FetcherMod fallback;
    FetcherMod& m = orMod(mod, fallback);
    m.Paginated = true;
    auto [query, args] =
        Fetcher->BuildCountedPage(m, table::Table<E>::Name(), table::Table<E>::Columns());
    FetcherPagination pagination;
    List page = ReadRows(*Fetcher, *Table, c, query, args, &pagination.Total);
    if (page.empty() && m.Page > 1) {
      // No row carried the count: past the last page it still has to be read.
      pagination = CountSet(c, m);
    } else {
      // An empty first page means no row matches at all.
      m.Count = true;
      Fetcher->CalculatePagination(pagination, m);
    }
    pagination.Modulation = m;
    return {std::move(page), std::move(pagination), nullptr};
  }

  FetcherPagination CountSet(const ctx::Context& c, FetcherMod& mod) const {
    mod.Count = true;
    auto [query, args] =
        Fetcher->BuildSelect(mod, table::Table<E>::Name(), table::Table<E>::Columns());
    FetcherPagination p;
    lib::Poe(Fetcher->QueryRow(c, query, args).Scan({&p.Total}));
    return Fetcher->CalculatePagination(p, mod);
  }

  // The first row the mod selects: (none, false) when there is none.
  Found FindOne(const ctx::Context& c, FetcherMod* mod = nullptr) const {
    FetcherMod fallback;
    FetcherMod& m = orMod(mod, fallback);
    m.One = true;
    auto [query, args] =
        Fetcher->BuildSelect(m, table::Table<E>::Name(), table::Table<E>::Columns());
    table::Eso<E> eso;
    auto err = Fetcher->QueryRow(c, query, args).Scan(Table->EsoToPointers(eso));
    if (fetcher::Fetcher::IsNoRow(err)) return {nullptr, false, nullptr};
    lib::Poe(err);
    return {Table->EsoToEntity(eso), true, nullptr};
  }

  Found FindOneById(const ctx::Context& c, const std::string& id, FetcherMod* mod = nullptr) const {
    FetcherMod fallback;
    FetcherMod& m = orMod(mod, fallback);
    m.ExactStringValueFilter("id", id);
    return FindOne(c, &m);
  }

  // Raises "Must have" when there is no such row.
  std::shared_ptr<E> ShallFindOneById(const ctx::Context& c, const std::string& id,
                                      FetcherMod* mod = nullptr) const {
    FetcherMod fallback;
    FetcherMod& m = orMod(mod, fallback);
    auto [entity, found, err] = FindOneById(c, id, &m);
    lib::Poe(err);
    Fetcher->MustHave(found, m);
    return entity;
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return ReaderFields<E, Self>();
  }

 private:
  FetcherMod& orMod(FetcherMod* mod, FetcherMod& fallback) const {
    if (mod != nullptr) return *mod;
    fallback = Mod();
    return fallback;
  }
  List read(const ctx::Context& c, FetcherMod& mod) const {
    return ReadSet(*Fetcher, *Table, c, mod);
  }
};

}  // namespace fetcher
