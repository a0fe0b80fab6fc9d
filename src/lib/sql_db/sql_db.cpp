/*
 * Runs the program's statements against one lazily opened database handle. GetDb returns the
 * handle from an atomic pointer once it is ready. Otherwise open creates it under a mutex, limits
 * its open connections to one, applies the optional cache size and runs the opening statements
 * before publishing it. Create, Update and Delete build their statements here from quoted column
 * names and prepare them on the given transaction or on the handle. Debug text is built only when
 * the logger keeps debug lines.
 */
#include "src/lib/sql_db/sql_db.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/bytes/whole_number.hpp"
#include "src/lib/dbapi/no_rows.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/sql/quote_ident.hpp"

namespace sql_db {
namespace {

// Puts sep only between parts: {"a","b","c"} with ", " gives "a, b, c", and an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += sep;
    out += parts[i];
  }
  return out;
}

const std::string kCacheSetting = "SQLITE_CACHE_KIB";

// SQLITE_CACHE_KIB, the page cache of each connection in KiB, when set to a positive number.
std::optional<int> cacheKiB(const ctx::Context& c, config::Config* config, logger::Logger* logger) {
  // A configuration made without the environment (as tests make one) holds no settings.
  if (!config || !config->OperatingSystemInterface || !config->HasEnvValue(c, kCacheSetting))
    return std::nullopt;
  const std::string text = config->GetEnvValue(c, kCacheSetting);
  // A value that does not parse, zero or a negative number falls through to the warning; "0" warns
  // and no cache size is set.
  const auto kib = bytes::WholeNumber<int>(text);
  if (kib && *kib > 0) return kib;
  if (logger) logger->Warn(c, kCacheSetting + (": not a positive number of KiB: " + text));
  return std::nullopt;
}

}  // namespace

std::string DebugQuery(const std::string& query, const sql::Args& args) {
  std::string out;
  out.reserve(query.size() + args.size() * 8);
  std::size_t next = 0;
  for (char ch : query) {
    // Markers past the last argument stay as '?', and arguments past the last marker are left out;
    // a '?' inside a quoted literal is replaced like any other.
    if (ch == '?' && next < args.size()) {
      out += '"';
      out += dbapi::DebugText(args[next++]);
      out += '"';
    } else {
      out += ch;
    }
  }
  return out;
}

std::string SqlDb::DataSourceName(const ctx::Context& c) {
  if (!Data.DbPath.empty()) return Data.DbPath;
  return Sql->DataSourceName(c, Config->GetRootDir());
}

dbapi::Db& SqlDb::GetDb(const ctx::Context& c) {
  // The acquire load pairs with the release store at the end of open, so a thread that sees the
  // pointer also sees the opening statements' effects and never takes Mu.
  if (dbapi::Db* ready = Data.Ready.load(std::memory_order_acquire)) return *ready;
  return open(c, nullptr);
}

void SqlDb::Connect(const ctx::Context& c,
                    const std::function<void(const std::string& why)>& waiting) {
  open(c, &waiting);
}

std::function<void(const std::string& why)> SqlDb::LockNotice(const ctx::Context& c) const {
  // The flag sits behind a shared pointer so every copy of the returned function shares it:
  // through whichever copy and however often it is called, the warning is written once.
  return [&c, logger = Logger, told = std::make_shared<bool>(false)](const std::string& why) {
    if (logger && !std::exchange(*told, true))
      logger->Warn(c, "The database file is held by another process (" + why + "): waiting for it");
  };
}

dbapi::Db& SqlDb::open(const ctx::Context& c,
                       const std::function<void(const std::string& why)>* waiting) {
  std::lock_guard lock(Data.Mu);
  if (!Data.Current) {
    // Only the first caller opens; later callers under Mu find Current set and reuse it.
    auto [db, err] = Sql->Open(DataSourceName(c));
    lib::Poe(err);
    Sql->SetMaxOpenConns(*db, 1);
    if (auto kib = cacheKiB(c, Config.get(), Logger.get())) db->SetCacheKiB(*kib);
    Data.Current = std::move(db);
  }
  dbapi::Db& db = *Data.Current;
  // Connect runs on every call that passes waiting, even when the handle was already open; GetDb
  // passes none.
  if (waiting) {
    if (auto err = db.Connect(*waiting); err && Logger) {
      Logger->Warn(c, "The database file has no write-ahead log (" + err->Error() +
                          "): every read waits for the writes");
    }
  }
  // A relaxed load suffices because Ready is only stored while Mu is held, and this thread holds
  // it now.
  if (Data.Ready.load(std::memory_order_relaxed) == nullptr) {
    for (const std::string& statement : Data.OpeningStatements) {
      // A file the program may read but not change still serves, only slower.
      auto [result, execErr] = Sql->Exec(db, statement, {});
      // A failing opening statement is only warned about, or dropped silently without a logger,
      // and opening goes on with the next statement.
      if (execErr && Logger) Logger->Warn(c, statement + ": " + execErr->Error());
    }
    // Published only after all opening statements ran, so threads arriving meanwhile fall into
    // open and wait on Mu until they finish.
    Data.Ready.store(&db, std::memory_order_release);
  }
  return db;
}

bool SqlDb::debugOn() const {
  return Logger && Logger->shouldLog("debug");
}

void SqlDb::debug(const ctx::Context& c, std::string text) {
  if (debugOn()) Logger->DebugL(c, Logger->N(std::move(text)));
}

void SqlDb::debugQuery(const ctx::Context& c, const char* what, const std::string& query,
                       const sql::Args& args) {
  // Building the debug text costs as much as a small read; skip it when the line is dropped.
  if (!debugOn()) return;
  Logger->DebugL(
      c,
      Logger->N(what)->KVT("query", DebugQuery(query, args), {})->KVT("log/kind", "queries", {}));
}

std::pair<dbapi::Rows, fault::ErrorPtr> SqlDb::Query(const ctx::Context& c,
                                                     const std::string& query,
                                                     const sql::Args& args) {
  debugQuery(c, "Db/Query", query, args);
  // GetDb may open the handle here, so the first read can also run the opening statements.
  return Sql->Query(GetDb(c), query, args);
}

dbapi::Row SqlDb::QueryRow(const ctx::Context& c, const std::string& query, const sql::Args& args) {
  debugQuery(c, "Db/QueryRow", query, args);
  return Sql->QueryRow(GetDb(c), query, args);
}

std::pair<std::unique_ptr<dbapi::Tx>, fault::ErrorPtr> SqlDb::BeginTx(const ctx::Context& c) {
  return Sql->BeginTx(c, GetDb(c), sql::TxOptions{});
}

fault::ErrorPtr SqlDb::OpenWriteGroup(const ctx::Context& c) {
  return GetDb(c).OpenGroup();
}

bool SqlDb::TakeWriteGroupChanged(const ctx::Context& c) {
  return GetDb(c).TakeGroupChanged();
}

fault::ErrorPtr SqlDb::CloseWriteGroup(const ctx::Context& c) {
  auto err = GetDb(c).CloseGroup();
  if (err && Logger) Logger->Warn(c, "a group of writes was not stored: " + err->Error());
  return err;
}

std::pair<dbapi::Stmt, fault::ErrorPtr> SqlDb::prepare(const ctx::Context& c, dbapi::Tx* tx,
                                                       const std::string& query) {
  // A given transaction prepares the statement; otherwise the back end prepares it on the handle,
  // which for PostgreSQL renumbers '?' markers.
  if (tx != nullptr) return tx->Prepare(query);
  return Sql->Prepare(GetDb(c), query);
}

std::tuple<std::string, std::int64_t, fault::ErrorPtr> SqlDb::Create(
    const ctx::Context& c, dbapi::Tx* tx, const std::string& table,
    const std::vector<std::string>& columns, const sql::Args& values) {
  std::vector<std::string> quoted, markers;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Column names are quoted and table is inserted as given; with columns {"name", "size"} on
    // PostgreSQL the markers are "$1, $2" and the statement ends with " RETURNING id", while
    // SQLite gets "?, ?".
    quoted.push_back(sql::QuoteIdent(columns[i]));
    markers.push_back(Sql->Placeholder(static_cast<int>(i + 1)));
  }
  std::string query = "INSERT INTO " + table + "(" + joined(quoted, ", ") + ") VALUES (" +
                      joined(markers, ", ") + ")";
  const std::string driver = Sql->Driver();
  if (driver == "postgres") query += " RETURNING id";

  auto [stmt, prepErr] = prepare(c, tx, query);
  if (prepErr) {
    auto err = erro::W("cannot prepare statement", prepErr);
    err->KVT("query", query, {});
    err->KVT("data_source_name", DataSourceName(c), {});
    err->KVT("full_query", "TODO", {});
    return {"", 0, err};
  }
  debug(c, " -> Db/Update/Create: TODO");

  // SQLite reports the new id as the last inserted row id, turned into decimal text.
  if (driver == "sqlite3") {
    auto [result, execErr] = stmt.Exec(values);
    stmt.Close();
    if (execErr) return {"", 0, erro::W("cannot exec statement", execErr)};
    return {std::to_string(result.LastInsertId), result.RowsAffected, nullptr};
  }
  if (driver == "postgres") {
    // For PostgreSQL the prepared statement only surfaces a preparation error; the insert runs
    // through QueryRow so the returned id can be scanned, and the affected count is reported as 1.
    stmt.Close();
    std::string id;
    dbapi::Row row =
        tx != nullptr ? tx->QueryRow(query, values) : Sql->QueryRow(GetDb(c), query, values);
    if (auto err = row.Scan({&id})) return {"", 0, err};
    return {id, 1, nullptr};
  }
  // Any other driver, such as the mock's empty name, gets an error after the statement is closed.
  stmt.Close();
  return {"", 0, erro::N("unsupported driver: " + driver)};
}

std::pair<std::int64_t, fault::ErrorPtr> SqlDb::Update(const ctx::Context& c, dbapi::Tx* tx,
                                                       const std::string& table,
                                                       const std::string& id,
                                                       const std::vector<std::string>& columns,
                                                       const sql::Args& values) {
  if (id.empty()) erro::P("Id is not set");
  std::vector<std::string> assignments;
  // Markers here are always '?', not Placeholder's form; prepared on the handle, the PostgreSQL
  // back end renumbers them.
  for (const auto& column : columns) assignments.push_back(sql::QuoteIdent(column) + " = ?");
  const std::string query =
      "UPDATE " + table + " set " + joined(assignments, ", ") + " where id = ?";

  auto [stmt, prepErr] = prepare(c, tx, query);
  if (prepErr) return {0, prepErr};
  sql::Args args = values;
  // The id goes last to match the final marker of the where clause: columns {"a", "b"} give
  // arguments (a, b, id).
  args.emplace_back(id);
  if (debugOn()) debug(c, " -> Db/Update/Exec: " + DebugQuery(query, args));
  auto [result, execErr] = stmt.Exec(args);
  stmt.Close();
  if (execErr) return {0, execErr};
  return {result.RowsAffected, nullptr};
}

std::pair<std::int64_t, fault::ErrorPtr> SqlDb::Delete(const ctx::Context& c, dbapi::Tx* tx,
                                                       const std::string& table,
                                                       const std::string& id) {
  const std::string query = "DELETE from " + table + " where id = ?";
  const sql::Args args{id};
  if (debugOn()) debug(c, " -> Db/Delete/Exec: " + DebugQuery(query, args));
  auto [stmt, prepErr] = prepare(c, tx, query);
  if (prepErr) return {0, prepErr};
  auto [result, execErr] = stmt.Exec(args);
  stmt.Close();
  if (execErr) return {0, execErr};
  return {result.RowsAffected, nullptr};
}

bool SqlDb::IsNoRow(const fault::ErrorPtr& err) {
  return dbapi::IsNoRows(err);
}

}  // namespace sql_db
