#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql_db/backend_ops.hpp"

namespace sql_db {

// A private in-memory SQLite database, alive as long as its one connection.
class SqliteMemorySqlIpl : public BackendOps<sql::Sql> {
 public:
  std::string DataSourceName(const ctx::Context&, const std::string&) override {
    return "file::memory:";
  }
  std::string Driver() override { return "sqlite3"; }
  bool IsInMemory(const ctx::Context&) override { return true; }
  std::string Kind() override { return "sqlite_memory"; }
  std::string Placeholder(int) override { return "?"; }
};

}  // namespace sql_db
