#pragma once

#include <string>
#include <string_view>

#include "src/lib/table/column_kind.hpp"

namespace table {

// One column of an entity's table: the column name (also the entity's JSON key and form key),
// the member that holds it and how it is stored. `Key` and `Member` make a list of columns a
// field list that the JSON codec reads as it is.
template <class E, class M, ColumnKind K>
struct Column {
  using Entity = E;
  using Type = M;
  static constexpr ColumnKind Kind = K;
  const char* Key;
  M E::*Member;
};

template <class E>
constexpr auto Id(const char* key, std::string E::*m) {
  return Column<E, std::string, ColumnKind::Id>{key, m};
}
template <class E, class M>
constexpr auto Time(const char* key, M E::*m) {
  return Column<E, M, ColumnKind::Time>{key, m};
}
template <class E>
constexpr auto Text(const char* key, std::string E::*m) {
  return Column<E, std::string, ColumnKind::Text>{key, m};
}
template <class E>
constexpr auto ForeignKey(const char* key, std::string E::*m) {
  return Column<E, std::string, ColumnKind::ForeignKey>{key, m};
}
template <class E>
constexpr auto Bytes(const char* key, std::string E::*m) {
  return Column<E, std::string, ColumnKind::Bytes>{key, m};
}
template <class E>
constexpr auto Decimal(const char* key, double E::*m) {
  return Column<E, double, ColumnKind::Decimal>{key, m};
}
template <class E>
constexpr auto Flag(const char* key, bool E::*m) {
  return Column<E, bool, ColumnKind::Flag>{key, m};
}
template <class E, class M>
constexpr auto Integer(const char* key, M E::*m) {
  return Column<E, M, ColumnKind::Integer>{key, m};
}
template <class E, class M>
constexpr auto Schema(const char* key, M E::*m) {
  return Column<E, M, ColumnKind::Schema>{key, m};
}

// The record's field name of a column: its snake-case name in Pascal case ("created_at" is
// "CreatedAt").
std::string FieldName(std::string_view column);

}  // namespace table
