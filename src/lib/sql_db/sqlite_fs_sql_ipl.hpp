#pragma once

#include <memory>

#include "src/lib/filesystem/filesystem.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/sql.hpp"

namespace sql_db {

// The SQLite-file backend.
class SqliteFsSqlIpl : public sql::Sql {
 public:
  std::shared_ptr<filesystem::Filesystem> Filesystem;

  TAVORO_FIELDS(Filesystem)
};

}  // namespace sql_db
