#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/result.hpp"
#include "src/lib/dbapi/table_changes.hpp"
#include "src/lib/dbapi/value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace dbapi {

struct StatementCloser {
  void operator()(sqlite3_stmt* s) const;
};
// A prepared statement of the SQLite library, finalised when dropped.
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// One open SQLite connection with its prepared statements, kept by their text. Used by one
// caller at a time (its owner's lock says who).
class Connection {
 public:
  // The writer makes the file and sets its journal; a reader only reads an existing file.
  enum class Role { Writer, Reader };
  // How long a statement waits for a lock that another connection or process holds before it
  // fails with "database is locked".
  static constexpr int kBusyTimeoutMs = 5000;
  // The most pages each connection keeps in memory, in KiB. SQLite's own 2 MiB is smaller than
  // the name index of 100,000 gardens, so a page's row count would read that index from the
  // file again on every request; pages are only held once read, so a small file costs no more.
  static constexpr int kCacheKiB = 16384;

  static std::pair<std::unique_ptr<Connection>, fault::ErrorPtr> Open(
      const std::string& dsn, Role role = Role::Writer, int busyTimeoutMs = kBusyTimeoutMs,
      int cacheKiB = kCacheKiB);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The statement for the text, from the cache or newly prepared; hand it back with Return.
  std::pair<Statement, fault::ErrorPtr> Checkout(const std::string& text);
  void Return(const std::string& text, Statement stmt);
  fault::ErrorPtr Bind(sqlite3_stmt* stmt, const std::vector<Value>& args) const;
  // Prepares (or reuses), binds and runs a statement that returns no rows.
  std::pair<Result, fault::ErrorPtr> Exec(const std::string& text, const std::vector<Value>& args);
  fault::ErrorPtr Failure(int code) const;
  void SetBusyTimeout(int ms);
  void SetCacheKiB(int kib);
  // Whether other connections may read the same data beside this one without waiting for its
  // writes: a database file (not one in memory) with a write-ahead log.
  bool ReadersMayJoin() const;
  // Puts the file's journal in write-ahead-log mode. Answers SQLITE_OK once it is in it;
  // SQLITE_BUSY or SQLITE_LOCKED while another connection or process holds a lock the change
  // needs (worth trying again, see IsLocked); any other code when the file cannot have one. why
  // tells the reason in words.
  int UseWriteAheadLog(std::string& why);
  static bool IsLocked(int code);
  // Moves whenever another connection or process has committed to the file since this one last
  // looked; never for this connection's own commits. Empty when it cannot be read.
  std::optional<std::int64_t> DataVersion();
  // The data version this connection answered when its database last told the commits of
  // others from its own with it (see Db::OutsideChanges); empty before.
  std::optional<std::int64_t> LookedAt() const { return lookedAt_; }
  void SetLookedAt(std::int64_t version) { lookedAt_ = version; }
  static bool IsReadOnly(sqlite3_stmt* stmt);
  // Whether a transaction is open; SQLite may roll one back on its own (a full disk, an I/O
  // error), after which statements would commit one by one.
  bool InTransaction() const;
  // From now on the tables this connection changes are counted in changes (which outlives it)
  // once no transaction is open any more; see SettleChanges.
  void CountChangesIn(TableChanges& changes);
  // Counts the tables changed since the last call, unless a transaction is still open: called
  // by the holder of the connection as it lets go, when all it changed has been committed.
  void SettleChanges();

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  static void rowChanged(void* self, int op, const char* database, const char* table,
                         long long rowid);
  // After each commit of a writer to a file with a write-ahead log: keeps the log short.
  static int logCommitted(void* self, sqlite3* db, const char* database, int frames);
  int pageBytes();
  sqlite3* db_;
  int pageBytes_ = 0;
  int busyTimeoutMs_ = kBusyTimeoutMs;
  // When a restart of the log that failed may be tried again.
  std::chrono::steady_clock::time_point nextRestart_{};
  std::optional<std::int64_t> lookedAt_;
  TableChanges* changes_ = nullptr;
  // The tables changed since the last settling, each once.
  std::vector<std::string> changed_;
  std::unordered_map<std::string, Statement> cache_;
};

}  // namespace dbapi
