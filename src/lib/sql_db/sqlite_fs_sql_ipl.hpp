#pragma once

#include <memory>
#include <string>

#include "src/lib/filesystem/filesystem.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql_db/backend_ops.hpp"

namespace sql_db {

// The SQLite file under the root directory: the back end the system runs on.
class SqliteFsSqlIpl : public BackendOps<sql::Sql> {
 public:
  std::shared_ptr<filesystem::Filesystem> Filesystem;

  std::string DataSourceName(const ctx::Context&, const std::string& rootDir) override {
    return rootDir + "/data/db.db";
  }
  std::string Driver() override { return "sqlite3"; }
  std::string Kind() override { return "sqlite_fs"; }
  std::string Placeholder(int) override { return "?"; }

  TAVORO_FIELDS(Filesystem)
};

}  // namespace sql_db
