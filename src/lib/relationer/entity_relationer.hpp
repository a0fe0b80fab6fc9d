#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "src/lib/ctx/context.hpp"
#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/lib/relationer/relation.hpp"
#include "src/lib/relationer/relationer.hpp"
#include "src/lib/table/role_name.hpp"

namespace relationer {

// The fetcher of one related kind, under the container's name for it ("GardenFetcher").
template <table::Descriptor T>
struct FetcherField {
  std::shared_ptr<fetcher::EntityFetcher<T>> Fetcher;
};

// The member of T that holds the foreign-key column `column`.
template <table::Descriptor T>
constexpr std::string T::*KeyMember(std::string_view column) {
  std::string T::*found = nullptr;
  table::ForEachColumn<T>([&](auto c) {
    if constexpr (decltype(c)::Kind == table::ColumnKind::ForeignKey) {
      if (column == c.Key) found = c.Member;
    }
  });
  return found;
}

template <table::Descriptor E, class Targets = relationer::Targets<E>>
struct EntityRelationer;

// Loads the relations of a list of E, one read per relation for the whole list. The relations
// are E::relations(); the record holds the fetcher of every kind they read.
//
// The fetchers sit in one base per related kind, so the number of fields follows the kind;
// the record is polymorphic because the container measures the field list of such records
// (field by field counting knows no bases).
template <table::Descriptor E, class... Ts>
struct EntityRelationer<E, std::tuple<Ts...>> : FetcherField<Ts>... {
  using Entity = E;
  using List = fetcher::List<E>;

  std::shared_ptr<relationer::Relationer> Relationer;

  virtual ~EntityRelationer() = default;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{
        reflect::Field{table::RoleName<Ts, "Fetcher">::Value, &FetcherField<Ts>::Fetcher}...,
        reflect::Field{"Relationer", &Self::Relationer}};
  }

  // Loads the I-th relation of E into every entity of the list; the error of the read, or none.
  template <std::size_t I>
  fault::ErrorPtr Hydrate(const ctx::Context& c, const List& entities,
                          const RelationerMod* mod = nullptr) const {
    if constexpr (std::tuple_element_t<I, Relations<E>>::kHasMany) {
      return hydrateMany<I>(c, entities, mod);
    } else {
      return hydrateOne<I>(c, entities, mod);
    }
  }

  // The relation of that name (a name E does not have does not compile).
  template <table::Literal Name>
  fault::ErrorPtr HydrateNamed(const ctx::Context& c, const List& entities,
                               const RelationerMod* mod = nullptr) const {
    static_assert(HasRelation<E>(Name.View()), "no relation of that name");
    return Hydrate<indexOf(Name.View())>(c, entities, mod);
  }

  // The operations by their names; each exists for the kinds that have the relation.
  fault::ErrorPtr HydrateGarden(const ctx::Context& c, const List& entities,
                                const RelationerMod* mod = nullptr) const
      requires(HasRelation<E>("garden")) {
    return HydrateNamed<"garden">(c, entities, mod);
  }
  fault::ErrorPtr HydrateGardenTasks(const ctx::Context& c, const List& entities,
                                     const RelationerMod* mod = nullptr) const
      requires(HasRelation<E>("garden_tasks")) {
    return HydrateNamed<"garden_tasks">(c, entities, mod);
  }
  fault::ErrorPtr HydratePlantation(const ctx::Context& c, const List& entities,
                                    const RelationerMod* mod = nullptr) const
      requires(HasRelation<E>("plantation")) {
    return HydrateNamed<"plantation">(c, entities, mod);
  }

 private:
  static constexpr std::size_t indexOf(std::string_view name) {
    std::size_t index = 0;
    std::size_t at = 0;
    std::apply(
        [&](auto... r) {
          (
              [&] {
                if (r.Name == name) index = at;
                ++at;
              }(),
              ...);
        },
        RelationsOf<E>());
    return index;
  }

  template <class T>
  const fetcher::EntityFetcher<T>& fetcherOf() const {
    return *static_cast<const FetcherField<T>&>(*this).Fetcher;
  }

  // Every entity's reference becomes the fetched record its key names, or none: an empty key
  // or a key of a record that is gone clears what the reference held.
  template <std::size_t I>
  fault::ErrorPtr hydrateOne(const ctx::Context& c, const List& entities,
                             const RelationerMod* mod) const {
    constexpr auto relation = std::get<I>(RelationsOf<E>());
    using T = typename decltype(relation)::Target;
    std::vector<std::string> keys;
    keys.reserve(entities.size());
    for (const auto& e : entities) keys.push_back((*e).*relation.Key);
    const auto ids = Relationer->GetUniqueIds(keys);
    if (ids.empty()) return nullptr;
    auto fetcherMod = Relationer->GetFetcherMod(mod);
    auto [found, err] = fetcherOf<T>().FindSetIn(c, ids, fetcherMod ? &*fetcherMod : nullptr);
    if (err) return err;
    std::unordered_map<std::string_view, const std::shared_ptr<T>*> byId;
    byId.reserve(found.size());
    for (const auto& target : found) byId.emplace(target->Id, &target);
    for (const auto& e : entities) {
      const auto at = byId.find((*e).*relation.Key);
      (*e).*relation.Field = at == byId.end() ? nullptr : *at->second;
    }
    return nullptr;
  }

  // Every fetched record is appended to the list of each entity it names, in the order of the
  // read; what the lists held before stays in front.
  template <std::size_t I>
  fault::ErrorPtr hydrateMany(const ctx::Context& c, const List& entities,
                              const RelationerMod* mod) const {
    constexpr auto relation = std::get<I>(RelationsOf<E>());
    using T = typename decltype(relation)::Target;
    constexpr std::string T::*key = KeyMember<T>(relation.Column);
    static_assert(key != nullptr, "a has-many relation names a foreign-key column of its target");
    const auto ids = Relationer->GetUniqueEntitiesIds(entities);
    if (ids.empty()) return nullptr;
    auto fetcherMod = Relationer->GetFetcherMod(mod);
    auto [found, err] = fetcherOf<T>().FindSetInColumn(c, std::string(relation.Column), ids,
                                                       fetcherMod ? &*fetcherMod : nullptr);
    if (err) return err;
    for (const auto& e : entities) {
      for (const auto& child : found) {
        if ((*child).*key == e->Id) ((*e).*relation.Field).push_back(child);
      }
    }
    return nullptr;
  }
};

}  // namespace relationer
