/*
 * Decides whether a SQLite file can be served. It first stats the path, then opens the file
 * read-write without creating it, then counts how many of the named tables sqlite_master lists. A
 * failed stat is split into Missing (no such path) and Unreadable. A failed open, prepare or step
 * is Unreadable, with SQLite's message. The query is prepared and stepped inside one lambda that
 * can be run again, so a locked file is retried through the waiting callback. A count of zero
 * gives WithoutTables.
 */
#include "src/lib/dbapi/file_check.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "src/lib/dbapi/connection.hpp"

namespace dbapi {
namespace {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

}  // namespace

FileCheck FileCheck::Of(const std::string& path, const std::vector<std::string_view>& tables,
                        const std::function<void(const std::string& why)>& waiting) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // errno is read right after stat, before any other call can change it. ENOTDIR also counts as
    // Missing, since a path through a plain file names nothing.
    if (errno == ENOENT || errno == ENOTDIR) return {State::Missing, std::strerror(errno)};
    return {State::Unreadable, std::strerror(errno)};
  }
  sqlite3* raw = nullptr;
  // Without SQLITE_OPEN_CREATE: a file removed meanwhile is not made again, empty.
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, DbCloser> db(raw);
  // sqlite3_open_v2 can hand back a handle even when it fails, and then that handle's message is
  // the more specific one. Without a handle, sqlite3_errstr names the code. The unique_ptr closes
  // the handle in both cases.
  if (rc != SQLITE_OK) return {State::Unreadable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
  sqlite3_busy_timeout(db.get(), Connection::kBusyTimeoutMs);
  std::string query = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN (";
  // One placeholder per table name, for example three tables give "IN (?, ?, ?)". The names are
  // bound below, in the same order.
  for (std::size_t i = 0; i < tables.size(); ++i) query += i == 0 ? "?" : ", ?";
  query += ")";
  // Preparing reads the schema, so a lock held elsewhere may stop either step.
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> stmt;
  const auto count = [&] {
    sqlite3_stmt* rawStmt = nullptr;
    const int prepared = sqlite3_prepare_v2(db.get(), query.c_str(), -1, &rawStmt, nullptr);
    // Resetting finalizes the statement from the previous try before a retry keeps the new one, so
    // retries do not pile up statements.
    stmt.reset(rawStmt);
    if (prepared != SQLITE_OK) return prepared;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      sqlite3_bind_text64(rawStmt, static_cast<int>(i + 1), tables[i].data(), tables[i].size(),
                          SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // A file that is not a database fails here, when SQLite first reads it.
    return sqlite3_step(rawStmt);
  };
  int step = count();
  // Without a callback this loop never runs, so a lock reaches the check below and is reported as
  // Unreadable.
  while (waiting && Connection::IsLocked(step)) {
    waiting(sqlite3_errmsg(db.get()));
    step = count();
  }
  if (step != SQLITE_ROW) return {State::Unreadable, sqlite3_errmsg(db.get())};
  // Any one of the listed tables is enough for Ready. A count of zero means none of them exists.
  if (sqlite3_column_int64(stmt.get(), 0) == 0) return {State::WithoutTables, ""};
  return {State::Ready, ""};
}

}  // namespace dbapi
