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
// with their values in order. Made fresh for each write.
struct HandlerMod {
  dbapi::Tx* Tx = nullptr;  // the transaction the write joins; none: a statement of its own
  std::string Id;
  std::string Table;
  std::vector<std::string> Fields;  // the entity fields to write; empty: all of them
  std::vector<std::string> Columns;
  sql::Args Values;

  TAVORO_FIELDS(Tx, Id, Table, Fields, Columns, Values)
};

}  // namespace handler

namespace jsoner {

// A transaction is a handle, not data: written as null.
template <>
struct Codec<dbapi::Tx*> {
  static void Write(JsonWriter& w, dbapi::Tx*) { w.Null(); }
};

// A stored value as JSON: bytes as base64, points in time as RFC 3339, a nullable text as an
// object with "String" and "Valid".
template <>
struct Codec<dbapi::Value> {
  static void Write(JsonWriter& w, const dbapi::Value& v);
};

}  // namespace jsoner
