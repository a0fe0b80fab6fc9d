#pragma once

#include <memory>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/cursor.hpp"
#include "src/lib/dbapi/target.hpp"

namespace dbapi {

// The rows of a read. A read from the database holds the connection until its rows are closed,
// which the destructor does at the latest.
class Rows {
 public:
  Rows() = default;
  explicit Rows(std::unique_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}
  Rows(Rows&&) noexcept = default;
  Rows& operator=(Rows&& other) noexcept;
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  ~Rows() { Close(); }

  // Moves to the next row; false at the end or on a failure (see Err). Closes the rows at the end.
  bool Next();
  // Converts the current row's columns into the targets, in order.
  fault::ErrorPtr Scan(const Targets& targets) const;
  // The failure that ended the stepping, if any.
  const fault::ErrorPtr& Err() const { return err_; }
  fault::ErrorPtr Close();

 private:
  std::unique_ptr<Cursor> cursor_;
  fault::ErrorPtr err_;
  bool onRow_ = false;
};

// The first row of a read. Its failure, or the absence of a row, shows when it is scanned.
class Row {
 public:
  explicit Row(fault::ErrorPtr err) : err_(std::move(err)) {}
  explicit Row(Rows rows) : rows_(std::move(rows)) {}

  // Scans the first row and releases the rest; ErrNoRows when there is none.
  fault::ErrorPtr Scan(const Targets& targets);

 private:
  Rows rows_;
  fault::ErrorPtr err_;
};

}  // namespace dbapi
