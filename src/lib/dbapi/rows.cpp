/*
 * Rows steps through a Cursor, keeps the failure that ended the stepping, and closes the cursor as
 * soon as the stepping ends. Row reads only the first row through a Rows and closes it right after
 * the scan.
 */
#include "src/lib/dbapi/rows.hpp"

#include <string>

#include "base/fault/plain_error.hpp"
#include "src/lib/dbapi/no_rows.hpp"

namespace dbapi {

Rows& Rows::operator=(Rows&& other) noexcept {
  if (this != &other) {
    // Closing first releases whatever this object's own cursor holds before it takes over the
    // other's.
    Close();
    cursor_ = std::move(other.cursor_);
    err_ = std::move(other.err_);
    onRow_ = other.onRow_;
  }
  return *this;
}

bool Rows::Next() {
  onRow_ = false;
  if (!cursor_) return false;
  fault::ErrorPtr err;
  onRow_ = cursor_->Next(err);
  if (!onRow_) {
    err_ = err;
    // A stepping failure takes precedence over a close failure. Closing at the end gives back what
    // the cursor holds without waiting for the caller.
    if (auto closeErr = Close(); closeErr && !err_) err_ = closeErr;
  }
  return onRow_;
}

fault::ErrorPtr Rows::Scan(const Targets& targets) const {
  if (!cursor_ || !onRow_) return fault::NewPlain("sql: Scan called without calling Next");
  const std::size_t n = cursor_->ColumnCount();
  if (targets.size() != n) {
    return fault::NewPlain("sql: expected " + std::to_string(n) +
                           " destination arguments in Scan, not " + std::to_string(targets.size()));
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (auto err = ScanCell(cursor_->At(i), i, targets[i])) return err;
  }
  return nullptr;
}

fault::ErrorPtr Rows::Close() {
  onRow_ = false;
  if (!cursor_) return nullptr;
  // The cursor is moved out first, so a second Close, or the one in the destructor, finds no
  // cursor and returns nullptr.
  auto cursor = std::move(cursor_);
  return cursor->Close();
}

fault::ErrorPtr Row::Scan(const Targets& targets) {
  if (err_) return err_;
  if (!rows_.Next()) {
    if (rows_.Err()) return rows_.Err();
    return ErrNoRows();
  }
  auto err = rows_.Scan(targets);
  auto closeErr = rows_.Close();
  // A scan failure is reported ahead of a close failure.
  return err ? err : closeErr;
}

}  // namespace dbapi
