#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/connection.hpp"
#include "src/lib/dbapi/connection_lease.hpp"
#include "src/lib/dbapi/read_pool.hpp"
#include "src/lib/dbapi/result.hpp"
#include "src/lib/dbapi/rows.hpp"
#include "src/lib/dbapi/table_changes.hpp"
#include "src/lib/dbapi/value.hpp"

namespace dbapi {

class Db;
class Tx;

// A statement prepared for repeated runs. It runs on its database (waiting for the connection)
// or inside its transaction; it must not outlive either.
class Stmt {
 public:
  Stmt() = default;
  std::pair<Result, fault::ErrorPtr> Exec(const std::vector<Value>& args) const;
  // Prepared statements stay in the connection's cache; closing only lets go of this handle.
  void Close() { db_ = nullptr; }

 private:
  friend class Db;
  friend class Tx;
  Stmt(Db* db, Tx* tx, std::string text) : db_(db), tx_(tx), text_(std::move(text)) {}
  Db* db_ = nullptr;
  Tx* tx_ = nullptr;
  std::string text_;
};

// Observes every statement that runs, with its arguments (tests record them).
using Trace = std::function<void(std::string_view text, const std::vector<Value>& args)>;

// A database handle: opened by driver and data source name without connecting; the writing
// connection is made on first use and kept. Writes, prepared statements and transactions run
// one at a time on it: each waits until it is free. On a database file with a write-ahead log,
// a query outside a transaction that only reads takes one of a few reading connections instead,
// so reads run side by side and beside a write; each read sees every write committed before it
// began, or before the first read of the thread's ReadSnapshot, and every write of the thread.
// A read keeps its connection until its rows are closed.
class Db {
 public:
  // How many reads may run at once: one per core of the machine and two more, at least 8. A
  // request holds its reader for its whole run (see ReadSnapshot), so every worker that reads,
  // besides the writers' reads and a search index build, gets one without waiting for another
  // request to end. Readers are opened as first needed: a bound never reached costs nothing.
  static int ReadConnections();

  // Only "sqlite3" is known; any other driver fails here.
  static std::pair<std::shared_ptr<Db>, fault::ErrorPtr> Open(const std::string& driver,
                                                              const std::string& dsn);
  // The bound is kept for whoever asks; writes keep to the one connection whatever it says.
  void SetMaxOpenConns(int n) { maxOpen_ = n; }
  int MaxOpenConns() const { return maxOpen_; }
  void SetTrace(Trace trace) { trace_ = std::move(trace); }
  // How long a write waits for a lock held elsewhere (another process) before it fails.
  void SetBusyTimeout(int ms);
  // The page cache of every connection, in KiB (see Connection::kCacheKiB); readers opened
  // before the call keep theirs, so it is set before the first statement.
  void SetCacheKiB(int kib);

  // Makes the writing connection now, with the file's write-ahead log, rather than on the first
  // statement: while another process holds a lock that setting up the log needs, waits (the busy
  // timeout), calls waiting with the reason and tries again, for as long as it takes. A file that
  // cannot have a log (a file system without shared memory) is served without one, its reads
  // sharing the writing connection: the reason is answered. Without the log set up here, a first
  // statement that met such a lock would leave the file without one for the life of the handle.
  // Does nothing once the writing connection is made.
  fault::ErrorPtr Connect(const std::function<void(const std::string& why)>& waiting);

  std::pair<Rows, fault::ErrorPtr> Query(const std::string& text, const std::vector<Value>& args);
  Row QueryRow(const std::string& text, const std::vector<Value>& args);
  std::pair<Result, fault::ErrorPtr> Exec(const std::string& text, const std::vector<Value>& args);
  std::pair<Stmt, fault::ErrorPtr> Prepare(const std::string& text);
  // A transaction holds the connection until it commits or rolls back. Meanwhile a statement
  // of its thread that asks for the connection outside it fails at once instead of waiting
  // for ever.
  std::pair<std::unique_ptr<Tx>, fault::ErrorPtr> Begin();

  // A group: what one thread runs between OpenGroup and CloseGroup shares one transaction of the
  // writing connection, which it holds meanwhile, so one commit (one sync of the log) keeps it
  // all. Each transaction begun inside is a savepoint: rolled back, it takes only its own changes
  // with it. Every statement of the thread, reads included, runs on the writing connection,
  // the only one that sees the group's changes before they are committed.
  fault::ErrorPtr OpenGroup();
  // Whether the thread's group gained changes since the last call: a committed transaction or
  // a statement outside one that may write.
  bool TakeGroupChanged();
  // Commits the group; when that fails, or SQLite rolled it back on its own, nothing of it is
  // kept and the failure is returned.
  fault::ErrorPtr CloseGroup();

  // How often committed writes of this handle changed the table: a count taken before reading
  // the table is behind once a write has changed it since. Writes of other processes are not
  // seen.
  std::uint64_t ChangesOf(std::string_view table) const { return changes_.Of(table); }
  // How often commits of other processes (or other handles on the file) have been seen: it moves
  // once such a commit is seen and stays while only this handle writes, so together with
  // ChangesOf it tells whether anything read from the file may be out of date. Empty when that
  // cannot be told now without waiting: the writing connection is busy, and something committed
  // since the last look. Never waits for the writing connection.
  std::optional<std::uint64_t> OutsideChanges();

  Db(std::string driver, std::string dsn) : driver_(std::move(driver)), dsn_(std::move(dsn)) {}

 private:
  friend class Stmt;
  friend class Tx;
  // The writing connection, made first when this is the first statement.
  std::pair<ConnectionLease, fault::ErrorPtr> acquire();
  // Makes the writing connection under mu_ and the readers beside it; waiting as for Connect
  // (none: the log is tried once).
  fault::ErrorPtr connect(const std::function<void(const std::string& why)>& waiting);
  // Compares the writing connection's data version with the last look's, counting a move as
  // an outside commit; empty when the writer is busy.
  std::optional<std::uint64_t> countOutside();
  // The pool of readers, or null when reads must share the writing connection; known once the
  // writing connection is made.
  std::pair<ReadPool*, fault::ErrorPtr> readers();
  void traced(std::string_view text, const std::vector<Value>& args) const {
    if (trace_) trace_(text, args);
  }
  bool inGroup() const {
    return groupThread_.load(std::memory_order_relaxed) == std::this_thread::get_id();
  }
  // The writing connection for a statement of the group's thread.
  std::pair<ConnectionLease, fault::ErrorPtr> groupConnection();

  std::string driver_;
  std::string dsn_;
  int maxOpen_ = 0;
  Trace trace_;
  int busyTimeoutMs_ = Connection::kBusyTimeoutMs;
  int cacheKiB_ = Connection::kCacheKiB;
  // The thread whose transaction holds the writing connection, if any.
  std::atomic<std::thread::id> txThread_{};
  // The thread whose group holds the writing connection, if any; the two below are its own.
  std::atomic<std::thread::id> groupThread_{};
  ConnectionLease groupLease_;
  bool groupChanged_ = false;
  TableChanges changes_;
  std::mutex mu_;
  std::unique_ptr<Connection> conn_;
  std::unique_ptr<ReadPool> readers_;
  // Set under mu_ once readers_ holds its final value; read without the lock.
  std::atomic<bool> opened_{false};
  // Whether the file has a write-ahead log, set with opened_; why not, when it has none.
  std::string noLogWhy_;
  // What tells commits of others apart from this handle's own (see OutsideChanges): the writing
  // connection's data version at the last look, which only another's commit moves, and how
  // often it moved. Each reading connection keeps the version it saw at its own last look.
  std::mutex countMu_;
  std::optional<std::int64_t> writerVersion_;
  std::atomic<std::uint64_t> outside_{0};
};

// A transaction on the connection of its database, which it keeps to itself until Commit or
// Rollback; dropped unfinished, it rolls back. Inside a group (see Db::OpenGroup) it is a
// savepoint, and its changes are kept once the group commits.
class Tx {
 public:
  ~Tx();
  Tx(const Tx&) = delete;
  Tx& operator=(const Tx&) = delete;

  std::pair<Result, fault::ErrorPtr> Exec(const std::string& text, const std::vector<Value>& args);
  std::pair<Rows, fault::ErrorPtr> Query(const std::string& text, const std::vector<Value>& args);
  Row QueryRow(const std::string& text, const std::vector<Value>& args);
  std::pair<Stmt, fault::ErrorPtr> Prepare(const std::string& text);
  fault::ErrorPtr Commit();
  fault::ErrorPtr Rollback();

 private:
  friend class Db;
  friend class Stmt;
  Tx(Db& db, ConnectionLease lease, bool savepoint)
      : db_(db), lease_(std::move(lease)), savepoint_(savepoint) {}
  fault::ErrorPtr finish(bool commit);
  fault::ErrorPtr finishSavepoint(bool commit);
  // Refuses a statement once done, or once SQLite has rolled back the group it belongs to.
  fault::ErrorPtr usable() const;

  Db& db_;
  ConnectionLease lease_;
  // Inside a group: a savepoint of the group's transaction.
  bool savepoint_;
  bool done_ = false;
};

}  // namespace dbapi
