#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "src/lib/table/column.hpp"
#include "src/lib/table/words.hpp"

namespace table {

// What an entity record tells about itself so that one template per role serves every kind:
// its table, its columns in stored order (id, created_at, updated_at first), the order of its
// default reads and its words.
template <class E>
concept Descriptor = requires {
  { E::kTable } -> std::convertible_to<std::string_view>;
  { E::kDefaultOrder } -> std::convertible_to<std::string_view>;
  { E::kWords } -> std::convertible_to<Words>;
  E::fields();
};

template <Descriptor E>
constexpr std::size_t ColumnCount() {
  return std::tuple_size_v<decltype(E::fields())>;
}

// Calls f with each column of E, in stored order.
template <Descriptor E, class F>
constexpr void ForEachColumn(F&& f) {
  std::apply([&](auto... column) { (f(column), ...); }, E::fields());
}

}  // namespace table
