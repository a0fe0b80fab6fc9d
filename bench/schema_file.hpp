#pragma once

// The database file the storage benchmarks read: a fresh file of the shipped schema, open for
// the benchmark to fill, and the file back end that the services read it through.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "src/lib/sql_db/sqlite_fs_sql_ipl.hpp"

namespace schema_file {

inline void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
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

}  // namespace schema_file
