#pragma once

namespace table {

// How a column is stored and read; every per-kind role decides by it (scan type, stored value,
// JSON writer, cell, input).
enum class ColumnKind {
  Id,          // the row id, read into text
  Time,        // a point in time; NULL reads as unset
  Text,        // plain text, never NULL
  ForeignKey,  // the decimal id of another row; empty is stored as NULL
  Bytes,       // raw bytes (a BLOB); NULL reads as empty
  Decimal,     // 64-bit floating point
  Flag,        // 1 or 0
  Integer,     // 64-bit signed integer
  Schema,      // a record stored as the bytes of its JSON
};

}  // namespace table
