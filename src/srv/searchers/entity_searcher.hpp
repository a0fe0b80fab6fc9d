#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/dbapi/db.hpp"
#include "src/lib/dbapi/target.hpp"
#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/index_part.hpp"
#include "src/lib/searcher/search_index.hpp"
#include "src/lib/searcher/search_value.hpp"
#include "src/lib/searcher/searcher.hpp"
#include "src/lib/stringer/entity_stringer.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/lib/table/table.hpp"
#include "src/srv/presenters/entity_presenter.hpp"
#include "src/srv/presenters/kind_table.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace searchers {

// The search source of kind E: one index row per entity, and the drawing of one hit.
template <class E>
struct EntitySearcher {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<fetcher::EntityFetcher<E>> Fetcher;
  std::shared_ptr<presenters::EntityPresenter<E>> Presenter;
  std::shared_ptr<stringer::EntityStringer<E>> Stringer;
  std::shared_ptr<searcher::Searcher> Searcher;  // held, not used

  // Adds every entity of the kind to index, in the order its reads give them; database
  // failures are raised. Only the columns a row is made of are read: the statement is the
  // kind's whole read with a shorter column list, so the rows come in the same order.
  void AddRows(const ctx::Context& c, searcher::SearchIndex& index) const {
    static_assert(table::HasColumn<E>("name"), "a searched kind is found by its name");
    fetcher::FetcherMod mod = Fetcher->Mod();
    auto [query, args] =
        Fetcher->Fetcher->BuildSelect(mod, table::Table<E>::Name(), {"id", "name"});
    auto [read, err] = Fetcher->Fetcher->Query(c, query, args);
    lib::Poe(err);
    const std::size_t kind =
        index.AddKind(std::string(E::kWords.Snake), [urler = AppUrler](std::string_view id) {
          return ((*urler).*presenters::KindTable<E>::kShow)(std::string(id), {});
        });
    E e;  // one record carries each row's id and name to the stringer
    dbapi::Targets targets{&e.Id, &e.Name};
    while (read.Next()) {
      lib::Poe(read.Scan(targets));
      index.Add(kind, e.Id, Stringer->ToString(e));
    }
    lib::Poe(read.Err());
    lib::Poe(read.Close());
  }

  // The kind's share of the index: its rows, read again only once a committed write of this
  // process has changed the kind's table (see OutsideChanges for the writes of others).
  searcher::IndexPart Part() const {
    return {[this](const ctx::Context& c) {
              return std::optional(db(c).ChangesOf(table::Table<E>::Name()));
            },
            [this](const ctx::Context& c) {
              searcher::SearchIndex index;
              AddRows(c, index);
              return index;
            }};
  }

  // Commits to the database that Part's counts do not see: those of other processes.
  std::optional<std::uint64_t> OutsideChanges(const ctx::Context& c) const {
    return db(c).OutsideChanges();
  }

  // Reads the entity again; an empty node when it is gone since the index was built (another
  // process may delete it without the index knowing yet).
  goc::HTML GetSearchItem(const ctx::Context& c, const searcher::SearchValue& value) const {
    auto [entity, found, err] = Fetcher->FindOneById(c, value.ModelId);
    lib::Poe(err);
    if (!found) return {};
    return Presenter->Search(c, value, entity);
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"AppUrler", &Self::AppUrler},
                      reflect::Field{table::RoleName<E, "Fetcher">::Value, &Self::Fetcher},
                      reflect::Field{table::RoleName<E, "Presenter">::Value, &Self::Presenter},
                      reflect::Field{table::RoleName<E, "Stringer">::Value, &Self::Stringer},
                      reflect::Field{"Searcher", &Self::Searcher}};
  }

 private:
  dbapi::Db& db(const ctx::Context& c) const { return Fetcher->Fetcher->SqlDb->GetDb(c); }
};

}  // namespace searchers
