#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "src/lib/completer/autocomplete_request.hpp"
#include "src/lib/completer/item.hpp"
#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/lib/stringer/entity_stringer.hpp"
#include "src/lib/table/role_name.hpp"

namespace completer {

// Whether every filter key of E names a column an exact filter can compare.
template <table::Descriptor E>
constexpr bool CompleterKeysAreColumns() {
  return std::all_of(E::kCompleterKeys.begin(), E::kCompleterKeys.end(), [](std::string_view k) {
    bool found = false;
    table::ForEachColumn<E>([&](auto c) {
      constexpr auto kind = decltype(c)::Kind;
      if constexpr (kind == table::ColumnKind::Id || kind == table::ColumnKind::ForeignKey ||
                    kind == table::ColumnKind::Text) {
        found = found || k == c.Key;
      }
    });
    return found;
  });
}

// The options of a select input that picks an E: every E that passes the request's filters,
// in the fetcher's default order, as id and name. The filter keys E reads are
// E::kCompleterKeys; ids and foreign keys compare as ids, other columns as texts.
template <table::Descriptor E>
struct EntityCompleter {
  static_assert(CompleterKeysAreColumns<E>());
  using Entity = E;

  std::shared_ptr<fetcher::EntityFetcher<E>> Fetcher;
  std::shared_ptr<stringer::EntityStringer<E>> Stringer;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{table::RoleName<E, "Fetcher">::Value, &Self::Fetcher},
                      reflect::Field{table::RoleName<E, "Stringer">::Value, &Self::Stringer}};
  }

  std::pair<std::vector<Item>, fault::ErrorPtr> Provide(const ctx::Context& c,
                                                        const AutocompleteRequest& request) const {
    auto mod = Fetcher->Mod();
    for (const Filter& f : request.Filters) addFilter(mod, f);
    auto [entities, err] = Fetcher->FindSet(c, &mod);
    if (err) return {{}, err};
    std::vector<Item> items;
    items.reserve(entities.size());
    for (const auto& e : entities) items.push_back(Item{e->Id, Stringer->ToString(e)});
    return {std::move(items), nullptr};
  }

 private:
  static void addFilter(fetcher::FetcherMod& mod, const Filter& f) {
    const auto& keys = E::kCompleterKeys;
    if (std::find(keys.begin(), keys.end(), f.Key) == keys.end()) return;
    table::ForEachColumn<E>([&](auto c) {
      if (f.Key != c.Key) return;
      constexpr auto kind = decltype(c)::Kind;
      if constexpr (kind == table::ColumnKind::Id || kind == table::ColumnKind::ForeignKey) {
        mod.ExactIdValueFilter(c.Key, f.Value);
      } else if constexpr (kind == table::ColumnKind::Text) {
        mod.ExactStringValueFilter(c.Key, f.Value);
      }
    });
  }
};

}  // namespace completer
