#pragma once

#include <cstddef>
#include <type_traits>

#include "src/lib/reflect/fields.hpp"

namespace reflect {

// How many declared fields of R have exactly the type T.
template <typename T, typename R>
constexpr std::size_t CountFieldsOfType() {
  std::size_t n = 0;
  ForEachField<R>([&](auto f) {
    if constexpr (std::is_same_v<typename decltype(f)::Type, T>) ++n;
  });
  return n;
}

// The one declared field of R whose type is T (a record's entity, its page of entities): lets a
// template over many records read the member that each names after its own kind.
template <typename T, typename R>
const T& FieldOfType(const R& record) {
  static_assert(CountFieldsOfType<T, R>() == 1, "the record must have exactly one such field");
  const T* found = nullptr;
  ForEachField<R>([&](auto f) {
    if constexpr (std::is_same_v<typename decltype(f)::Type, T>) found = &(record.*(f.Member));
  });
  return *found;
}

}  // namespace reflect
