/*
 * Declares the PostgreSQL back end, which takes its connection string from configuration and
 * rewrites the "?" markers callers write into PostgreSQL's numbered "$n" form before preparing or
 * running a statement.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/lib/config/config.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/secondary_sql.hpp"
#include "src/lib/sql_db/backend_ops.hpp"

namespace sql_db {

// "?" markers numbered as "$1", "$2", ... in order of appearance (quotes are not looked at).
std::string NumberPlaceholders(std::string_view query);

// The PostgreSQL back end. The program carries no PostgreSQL driver, so opening it fails.
class PgSqlIpl : public BackendOps<sql::SecondarySql> {
 public:
  std::shared_ptr<config::Config> Config;

  std::string DataSourceName(const ctx::Context& c, const std::string&) override {
    // The root directory passed in is ignored; the whole connection string comes from the
    // PG_DB_CONNECTION_STRING setting.
    return Config->MustGetEnvValue(c, "PG_DB_CONNECTION_STRING");
  }
  std::string Driver() override { return "postgres"; }
  std::string Kind() override { return "postgres"; }
  // Position 3 gives "$3"; SqlDb::Create numbers its markers from 1 with this.
  std::string Placeholder(int position) override { return "$" + std::to_string(position); }
  std::pair<dbapi::Stmt, fault::ErrorPtr> Prepare(dbapi::Db& db,
                                                  const std::string& query) override {
    // Markers already numbered pass through unchanged, since only '?' is rewritten.
    return db.Prepare(NumberPlaceholders(query));
  }
  std::pair<dbapi::Rows, fault::ErrorPtr> Query(dbapi::Db& db, const std::string& query,
                                                const sql::Args& args) override {
    return db.Query(NumberPlaceholders(query), args);
  }
  dbapi::Row QueryRow(dbapi::Db& db, const std::string& query, const sql::Args& args) override {
    return db.QueryRow(NumberPlaceholders(query), args);
  }

  TAVORO_FIELDS(Config)
};

}  // namespace sql_db
