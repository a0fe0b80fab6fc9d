#pragma once

#include <cstddef>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/cell.hpp"

namespace dbapi {

// The rows of one read as a source steps through them.
class Cursor {
 public:
  virtual ~Cursor() = default;
  // Moves to the next row: true when there is one; a failure ends the stepping.
  virtual bool Next(fault::ErrorPtr& err) = 0;
  virtual std::size_t ColumnCount() const = 0;
  virtual Cell At(std::size_t column) const = 0;
  // Releases what the read holds (the connection above all); called once.
  virtual fault::ErrorPtr Close() = 0;
};

}  // namespace dbapi
