/*
 * The operations shared by database back ends, each passed straight to the dbapi handle. Interface
 * is the back-end slot type; Driver, DataSourceName, Placeholder and Kind are left to the back
 * end, and Open uses that Driver.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/lib/sql/sql.hpp"

namespace sql_db {

// What every real back end does alike on its handle; a back end adds its driver, data source
// name and parameter markers.
template <class Interface>
class BackendOps : public Interface {
 public:
  // The options are ignored, so a ReadOnly request begins an ordinary transaction.
  std::pair<std::unique_ptr<dbapi::Tx>, fault::ErrorPtr> BeginTx(const ctx::Context&, dbapi::Db& db,
                                                                 const sql::TxOptions&) override {
    return db.Begin();
  }
  // Databases are made outside the program.
  void Create(const ctx::Context&, const std::string&) override {}
  void Destroy(const ctx::Context&, const std::string&) override {}
  std::pair<dbapi::Result, fault::ErrorPtr> Exec(dbapi::Db& db, const std::string& query,
                                                 const sql::Args& args) override {
    return db.Exec(query, args);
  }
  // False unless a back end overrides it.
  bool IsInMemory(const ctx::Context&) override { return false; }
  std::pair<std::shared_ptr<dbapi::Db>, fault::ErrorPtr> Open(const std::string& dsn) override {
    // The this-> is needed because Driver is declared in the dependent base Interface.
    return dbapi::Db::Open(this->Driver(), dsn);
  }
  std::pair<dbapi::Stmt, fault::ErrorPtr> Prepare(dbapi::Db& db,
                                                  const std::string& query) override {
    return db.Prepare(query);
  }
  std::pair<dbapi::Rows, fault::ErrorPtr> Query(dbapi::Db& db, const std::string& query,
                                                const sql::Args& args) override {
    return db.Query(query, args);
  }
  dbapi::Row QueryRow(dbapi::Db& db, const std::string& query, const sql::Args& args) override {
    return db.QueryRow(query, args);
  }
  // The schema path is the name unchanged.
  std::string SchemaPath(const ctx::Context&, const std::string& name) override { return name; }
  void SetMaxOpenConns(dbapi::Db& db, int n) override { db.SetMaxOpenConns(n); }
};

}  // namespace sql_db
