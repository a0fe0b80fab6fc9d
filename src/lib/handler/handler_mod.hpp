#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "src/lib/dbapi/db.hpp"
#include "src/lib/jsoner/codec.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/sql.hpp"

namespace handler {

// The description of one write: the row (for updates and deletes), the table, and the columns
// with their values in order. Made fresh for each write; the transaction it joins is passed
// beside it.
struct HandlerMod {
  std::string Id;
  std::string Table;
  std::vector<std::string> Fields;  // the entity fields to write; empty: all of them
  std::vector<std::string> Columns;
  sql::Args Values;

  TAVORO_FIELDS(Id, Table, Fields, Columns, Values)
};

}  // namespace handler

namespace jsoner {

// A stored value as JSON: bytes as base64, points in time as RFC 3339, a nullable text as an
// object with "String" and "Valid".
template <>
struct Codec<dbapi::Value> {
  static void Write(JsonWriter& w, const dbapi::Value& v);
};

}  // namespace jsoner
