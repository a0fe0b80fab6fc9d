#pragma once

#include <cstdint>
#include <string_view>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/target.hpp"

namespace dbapi {

// One column of the current row as the database holds it, with the type its column was declared
// with (empty for an expression). Views stay valid until the cursor moves.
struct Cell {
  enum class Storage { Null, Integer, Float, Text, Blob };
  Storage Kind = Storage::Null;
  std::int64_t Integer = 0;
  double Float = 0;
  std::string_view Bytes;
  std::string_view Decltype;
};

// Converts the cell into the target, or answers why it cannot. Points in time are read only
// from columns declared DATETIME, TIMESTAMP or DATE.
fault::ErrorPtr ScanCell(const Cell& cell, std::size_t column, const Target& target);

}  // namespace dbapi
