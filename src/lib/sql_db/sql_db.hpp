#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/filesystem/filesystem.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/sql.hpp"
#include "src/lib/sql_db/sql_db_data.hpp"

namespace sql_db {

// The statement with each "?" replaced by its argument's text between double quotes.
std::string DebugQuery(const std::string& query, const sql::Args& args);

// The one door to the database: opens the handle on the first statement and keeps it for the
// life of the process (one connection for writes, a few for reads beside them); runs the reads the
// query builder prepares and builds the inserts, updates and deletes of the write path. It knows no
// entity kinds.
struct SqlDb {
  std::shared_ptr<sql::Sql> Sql;
  std::shared_ptr<logger::Logger> Logger;
  std::shared_ptr<filesystem::Filesystem> Filesystem;
  std::shared_ptr<config::Config> Config;
  SqlDbData Data;

  std::string DataSourceName(const ctx::Context& c);
  // The handle, opened first when this is the first statement; a failure to open is raised.
  dbapi::Db& GetDb(const ctx::Context& c);
  // Opens the handle and its writing connection now, before the first request, and with them the
  // file's write-ahead log: while another process holds the file locked it waits, calling
  // waiting (see dbapi::Db::Connect), and a file that cannot have a log is served without one
  // after one warning. A failure to open is raised.
  void Connect(const ctx::Context& c, const std::function<void(const std::string& why)>& waiting);
  // For the waits of the start-up: says once in the log that another process holds the file and
  // that the start waits for it. Used while c lives.
  std::function<void(const std::string& why)> LockNotice(const ctx::Context& c) const;

  // The rows must be closed before the caller runs its next statement.
  std::pair<dbapi::Rows, fault::ErrorPtr> Query(const ctx::Context& c, const std::string& query,
                                                const sql::Args& args);
  dbapi::Row QueryRow(const ctx::Context& c, const std::string& query, const sql::Args& args);

  // A transaction that the writes below join when it is passed to them; it holds the connection
  // until it ends.
  std::pair<std::unique_ptr<dbapi::Tx>, fault::ErrorPtr> BeginTx(const ctx::Context& c);

  // Joins what the calling thread runs until CloseWriteGroup into one transaction, committed
  // once for all (see dbapi::Db::OpenGroup); TakeWriteGroupChanged tells whether it gained
  // changes since the last call.
  fault::ErrorPtr OpenWriteGroup(const ctx::Context& c);
  bool TakeWriteGroupChanged(const ctx::Context& c);
  fault::ErrorPtr CloseWriteGroup(const ctx::Context& c);

  // (new id in decimal, rows affected, failure).
  std::tuple<std::string, std::int64_t, fault::ErrorPtr> Create(
      const ctx::Context& c, dbapi::Tx* tx, const std::string& table,
      const std::vector<std::string>& columns, const sql::Args& values);
  // Raises "Id is not set" for an empty id.
  std::pair<std::int64_t, fault::ErrorPtr> Update(const ctx::Context& c, dbapi::Tx* tx,
                                                  const std::string& table, const std::string& id,
                                                  const std::vector<std::string>& columns,
                                                  const sql::Args& values);
  std::pair<std::int64_t, fault::ErrorPtr> Delete(const ctx::Context& c, dbapi::Tx* tx,
                                                  const std::string& table, const std::string& id);

  static bool IsNoRow(const fault::ErrorPtr& err);

  TAVORO_FIELDS(Sql, Logger, Filesystem, Config, Data)

 private:
  // Opens the handle under Data.Mu; with waiting, Connect's work before the opening statements.
  dbapi::Db& open(const ctx::Context& c,
                  const std::function<void(const std::string& why)>* waiting);
  std::pair<dbapi::Stmt, fault::ErrorPtr> prepare(const ctx::Context& c, dbapi::Tx* tx,
                                                  const std::string& query);
  bool debugOn() const;
  void debug(const ctx::Context& c, std::string text);
  void debugQuery(const ctx::Context& c, const char* what, const std::string& query,
                  const sql::Args& args);
};

}  // namespace sql_db
