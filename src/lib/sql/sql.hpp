#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/dbapi/db.hpp"
#include "src/lib/dbapi/value.hpp"
#include "src/lib/sql/tx_options.hpp"

namespace sql {

using Args = std::vector<dbapi::Value>;

// A database back end: how to reach the database (driver, data source name, parameter markers)
// and how statements run on its handle. Held by the container and handed to services by field
// name.
class Sql {
 public:
  virtual ~Sql() = default;

  virtual std::pair<std::unique_ptr<dbapi::Tx>, fault::ErrorPtr> BeginTx(
      const ctx::Context& c, dbapi::Db& db, const TxOptions& options) = 0;
  virtual void Create(const ctx::Context& c, const std::string& name) = 0;
  virtual std::string DataSourceName(const ctx::Context& c, const std::string& rootDir) = 0;
  virtual void Destroy(const ctx::Context& c, const std::string& name) = 0;
  virtual std::string Driver() = 0;
  virtual std::pair<dbapi::Result, fault::ErrorPtr> Exec(dbapi::Db& db, const std::string& query,
                                                         const Args& args) = 0;
  virtual bool IsInMemory(const ctx::Context& c) = 0;
  virtual std::string Kind() = 0;
  virtual std::pair<std::shared_ptr<dbapi::Db>, fault::ErrorPtr> Open(const std::string& dsn) = 0;
  // The marker of the parameter at the position, counted from 1.
  virtual std::string Placeholder(int position) = 0;
  virtual std::pair<dbapi::Stmt, fault::ErrorPtr> Prepare(dbapi::Db& db,
                                                          const std::string& query) = 0;
  // Statements run without the request's context: a request that goes away cancels nothing.
  virtual std::pair<dbapi::Rows, fault::ErrorPtr> Query(dbapi::Db& db, const std::string& query,
                                                        const Args& args) = 0;
  virtual dbapi::Row QueryRow(dbapi::Db& db, const std::string& query, const Args& args) = 0;
  virtual std::string SchemaPath(const ctx::Context& c, const std::string& name) = 0;
  virtual void SetMaxOpenConns(dbapi::Db& db, int n) = 0;
};

}  // namespace sql
