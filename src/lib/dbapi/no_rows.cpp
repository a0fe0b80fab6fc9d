/*
 * Keeps one shared no-rows error, made on first use, so IsNoRows can recognise it by pointer
 * identity rather than by its message.
 */
#include "src/lib/dbapi/no_rows.hpp"

#include "base/fault/plain_error.hpp"

namespace dbapi {

const fault::ErrorPtr& ErrNoRows() {
  static const fault::ErrorPtr err = fault::NewPlain("sql: no rows in result set");
  return err;
}

bool IsNoRows(const fault::ErrorPtr& err) {
  return err != nullptr && err == ErrNoRows();
}

}  // namespace dbapi
