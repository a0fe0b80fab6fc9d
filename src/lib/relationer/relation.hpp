#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace relationer {

// A reference the record holds by a foreign key of its own: GardenTask::Garden by GardenId.
template <class E, class T>
struct BelongsTo {
  using Entity = E;
  using Target = T;
  static constexpr bool kHasMany = false;
  std::string_view Name;         // the relation's name in a hydrating path ("garden")
  std::shared_ptr<T> E::*Field;  // filled by the load
  std::string E::*Key;           // the record's foreign key, matched with the target's id
};

template <class E, class T>
BelongsTo(std::string_view, std::shared_ptr<T> E::*, std::string E::*) -> BelongsTo<E, T>;

// The records of another kind that name this one by their foreign key: Garden::GardenTasks
// by the column "garden_id" of the garden tasks.
template <class E, class T>
struct HasMany {
  using Entity = E;
  using Target = T;
  static constexpr bool kHasMany = true;
  std::string_view Name;                      // "garden_tasks"
  std::vector<std::shared_ptr<T>> E::*Field;  // appended to by the load
  std::string_view Column;                    // the target's foreign-key column
};

template <class E, class T>
HasMany(std::string_view, std::vector<std::shared_ptr<T>> E::*, std::string_view) -> HasMany<E, T>;

// A record's relations, in the order they are loaded; kinds without relations have none.
template <class E>
constexpr auto RelationsOf() {
  if constexpr (requires { E::relations(); }) {
    return E::relations();
  } else {
    return std::tuple<>{};
  }
}

template <class E>
using Relations = decltype(RelationsOf<E>());

template <class E>
constexpr std::size_t RelationCount() {
  return std::tuple_size_v<Relations<E>>;
}

// Whether E has a relation of that name.
template <class E>
constexpr bool HasRelation(std::string_view name) {
  return std::apply([&](auto... r) { return ((r.Name == name) || ... || false); },
                    RelationsOf<E>());
}

namespace detail {

template <class Seen, class... Rest>
struct Distinct {
  using Type = Seen;
};
template <class... Seen, class Head, class... Rest>
struct Distinct<std::tuple<Seen...>, Head, Rest...>
    : Distinct<std::conditional_t<(std::is_same_v<Head, Seen> || ...), std::tuple<Seen...>,
                                  std::tuple<Seen..., Head>>,
               Rest...> {};

template <class Tuple>
struct TargetsOf;
template <class... R>
struct TargetsOf<std::tuple<R...>> : Distinct<std::tuple<>, typename R::Target...> {};

}  // namespace detail

// The kinds E's relations read, each once, in the order of the relations.
template <class E>
using Targets = typename detail::TargetsOf<Relations<E>>::Type;

}  // namespace relationer
