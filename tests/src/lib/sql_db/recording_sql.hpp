#pragma once

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/lib/fetcher/fetcher.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/lib/sql_db/sqlite_fs_sql_ipl.hpp"

namespace sql_test {

// One statement as it ran.
struct Statement {
  std::string Text;
  sql::Args Args;
};

// The SQLite file back end on a database file of the test's own, keeping every statement that
// runs with its arguments and counting how often the database is opened.
class RecordingSql : public sql_db::SqliteFsSqlIpl {
 public:
  explicit RecordingSql(std::string path) : path_(std::move(path)) {}

  std::string DataSourceName(const ctx::Context&, const std::string&) override { return path_; }

  std::pair<std::shared_ptr<dbapi::Db>, fault::ErrorPtr> Open(const std::string& dsn) override {
    ++opens;
    auto [db, err] = sql_db::SqliteFsSqlIpl::Open(dsn);
    if (db) {
      db->SetTrace([this](std::string_view text, const sql::Args& args) {
        std::lock_guard lock(mu_);
        statements_.push_back({std::string(text), args});
      });
    }
    return {db, err};
  }

  std::vector<Statement> Statements() {
    std::lock_guard lock(mu_);
    return statements_;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const auto& s : Statements()) out.push_back(s.Text);
    return out;
  }
  void Clear() {
    std::lock_guard lock(mu_);
    statements_.clear();
  }

  std::atomic<int> opens{0};

 private:
  std::string path_;
  std::mutex mu_;
  std::vector<Statement> statements_;
};

inline std::string SchemaText() {
  std::ifstream in(std::string(TAVORO_TEST_SOURCE_DIR) + "/data/schema.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh database file made from the shipped schema, removed with the fixture.
class SchemaFile {
 public:
  SchemaFile() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("tavoro_db_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".db"))
                .string();
    std::filesystem::remove(path_);
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, SchemaText().c_str(), nullptr, nullptr, &err);
    const std::string why = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("schema: " + why);
  }
  ~SchemaFile() {
    std::filesystem::remove(path_);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A database service and a query builder on a fresh database, with every statement recorded.
struct Storage {
  SchemaFile file;
  std::shared_ptr<RecordingSql> sql = std::make_shared<RecordingSql>(file.Path());
  std::shared_ptr<sql_db::SqlDb> db = [this] {
    auto d = std::make_shared<sql_db::SqlDb>();
    d->Sql = sql;
    d->Config = std::make_shared<config::Config>();
    d->Config->Data.RootDir = std::filesystem::temp_directory_path().string();
    return d;
  }();
  std::shared_ptr<fetcher::Fetcher> fetcher = [this] {
    auto f = std::make_shared<fetcher::Fetcher>();
    f->SqlDb = db;
    return f;
  }();

  // Runs a statement directly, bypassing the services (for rows the program would not write).
  void Exec(const std::string& text, const sql::Args& args = {}) {
    auto [res, err] = db->GetDb(ctx::Background()).Exec(text, args);
    if (err) throw std::runtime_error(err->Error());
  }
};

}  // namespace sql_test
