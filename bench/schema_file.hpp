#pragma once

// The database file the storage benchmarks read: a fresh file of the shipped schema, open for
// the benchmark to fill, and the file back end that the services read it through.
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "src/lib/sql_db/sqlite_fs_sql_ipl.hpp"

namespace schema_file {

inline void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

inline void Exec(sqlite3* db, const std::string& text) {
  Check(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr), db);
}

// Runs `text` once per row with ?1 bound to the row number from 1.
inline void Rows(sqlite3* db, const std::string& text, int count) {
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr), db);
  for (int i = 1; i <= count; ++i) {
    sqlite3_bind_int(stmt, 1, i);
    if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
}

// A new file "<name>_<pid>.db" in the temporary directory holding the tables, opened; the
// caller closes it.
inline sqlite3* Create(const std::string& name, std::string& path) {
  path =
      (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".db"))
          .string();
  std::filesystem::remove(path);
  std::ifstream in(std::string(TAVORO_DEFAULT_ROOT_DIR) + "/data/schema.sql");
  std::stringstream schema;
  schema << in.rdbuf();
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  Check(sqlite3_exec(db, schema.str().c_str(), nullptr, nullptr, nullptr), db);
  return db;
}

// The SQLite file back end on that file.
class FileSql : public sql_db::SqliteFsSqlIpl {
 public:
  explicit FileSql(std::string path) : path_(std::move(path)) {}
  std::string DataSourceName(const ctx::Context&, const std::string&) override { return path_; }

 private:
  std::string path_;
};

// The file back end, counting the statements that run.
class CountingSql : public FileSql {
 public:
  using FileSql::FileSql;
  std::pair<std::shared_ptr<dbapi::Db>, fault::ErrorPtr> Open(const std::string& dsn) override {
    auto [db, err] = FileSql::Open(dsn);
    if (db) db->SetTrace([this](std::string_view, const sql::Args&) { ++statements; });
    return {db, err};
  }
  std::atomic<long> statements{0};
};

}  // namespace schema_file
