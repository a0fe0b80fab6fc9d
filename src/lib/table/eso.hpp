#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "src/lib/dbapi/value.hpp"
#include "src/lib/table/descriptor.hpp"

namespace table {

// The type a column is scanned into: nullable where the column may hold NULL.
template <ColumnKind K, class M>
struct ScanOf {
  using Type = M;
};
template <class M>
struct ScanOf<ColumnKind::Time, M> {
  using Type = dbapi::NullTime;
};
template <class M>
struct ScanOf<ColumnKind::ForeignKey, M> {
  using Type = dbapi::NullString;
};
template <class M>
struct ScanOf<ColumnKind::Bytes, M> {
  using Type = dbapi::Blob;
};
template <class M>
struct ScanOf<ColumnKind::Schema, M> {
  using Type = dbapi::Blob;
};

template <class Columns>
struct ScanTuple;
template <class... C>
struct ScanTuple<std::tuple<C...>> {
  using Type = std::tuple<typename ScanOf<C::Kind, typename C::Type>::Type...>;
};

// One row of E's table as read, column for column in stored order.
template <Descriptor E>
struct Eso {
  typename ScanTuple<decltype(E::fields())>::Type Values;

  template <std::size_t I>
  auto& Get() {
    return std::get<I>(Values);
  }
  template <std::size_t I>
  const auto& Get() const {
    return std::get<I>(Values);
  }
};

}  // namespace table
