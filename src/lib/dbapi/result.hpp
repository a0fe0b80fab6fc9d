#pragma once

#include <cstdint>

namespace dbapi {

// What a write statement did: the row id of the last insert on the connection and the number of
// rows it changed.
struct Result {
  std::int64_t LastInsertId = 0;
  std::int64_t RowsAffected = 0;
};

}  // namespace dbapi
