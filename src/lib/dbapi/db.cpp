#include "src/lib/dbapi/db.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

#include "base/fault/plain_error.hpp"
#include "src/lib/dbapi/read_snapshot.hpp"
#include "src/lib/dbapi/reads_only.hpp"
#include "src/lib/dbapi/sqlite_cursor.hpp"

namespace dbapi {
namespace {

std::pair<Rows, fault::ErrorPtr> runQuery(ConnectionLease lease, Statement stmt,
                                          const std::string& text, const std::vector<Value>& args) {
  Connection& conn = *lease.Conn();
  if (auto bindErr = conn.Bind(stmt.get(), args)) {
    conn.Return(text, std::move(stmt));
    return {Rows(), bindErr};
  }
  return {Rows(std::make_unique<SqliteCursor>(std::move(lease), text, std::move(stmt))), nullptr};
}

std::pair<Rows, fault::ErrorPtr> queryOn(ConnectionLease lease, const std::string& text,
                                         const std::vector<Value>& args) {
  auto [stmt, err] = lease.Conn()->Checkout(text);
  if (err) return {Rows(), err};
  return runQuery(std::move(lease), std::move(stmt), text, args);
}

fault::ErrorPtr checkPrepares(Connection& conn, const std::string& text) {
  auto [stmt, err] = conn.Checkout(text);
  if (err) return err;
  conn.Return(text, std::move(stmt));
  return nullptr;
}

}  // namespace

std::pair<std::shared_ptr<Db>, fault::ErrorPtr> Db::Open(const std::string& driver,
                                                         const std::string& dsn) {
  if (driver != "sqlite3") {
    return {nullptr, fault::NewPlain("sql: unknown driver \"" + driver + "\" (forgotten import?)")};
  }
  return {std::make_shared<Db>(driver, dsn), nullptr};
}

int Db::ReadConnections() {
  return std::max(8, static_cast<int>(std::thread::hardware_concurrency()) + 2);
}

void Db::SetBusyTimeout(int ms) {
  std::lock_guard lock(mu_);
  busyTimeoutMs_ = ms;
  if (conn_) conn_->SetBusyTimeout(ms);
}

void Db::SetCacheKiB(int kib) {
  std::lock_guard lock(mu_);
  cacheKiB_ = kib;
  if (conn_) conn_->SetCacheKiB(kib);
}

thread_local bool ReadsOnly::active_ = false;

namespace {

fault::ErrorPtr refusedWrite() {
  return fault::NewPlain("sql: this request only reads: a statement that writes was refused");
}

fault::ErrorPtr groupLost() {
  return fault::NewPlain(
      "sql: the group's transaction was rolled back by the database: nothing of it is stored");
}

fault::ErrorPtr txDone() {
  return fault::NewPlain("sql: transaction has already been committed or rolled back");
}

// Inside a group every transaction is this savepoint: a thread holds one transaction at a time.
constexpr const char* kSavepoint = "SAVEPOINT request";
constexpr const char* kRelease = "RELEASE request";
constexpr const char* kRollbackTo = "ROLLBACK TO request";

// Takes back a request's savepoint; should that fail, the whole group goes rather than keep
// changes its request was told were not made.
fault::ErrorPtr undoSavepoint(Connection& conn) {
  if (!conn.InTransaction()) return nullptr;
  auto err = conn.Exec(kRollbackTo, {}).second;
  if (!err) err = conn.Exec(kRelease, {}).second;
  if (err && conn.InTransaction()) conn.Exec("ROLLBACK", {});
  return err;
}

}  // namespace

std::pair<ConnectionLease, fault::ErrorPtr> Db::acquire() {
  if (txThread_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
    return {ConnectionLease(),
            fault::NewPlain("sql: the connection is held by a transaction of this thread: run "
                            "the statement in that transaction")};
  }
  if (inGroup()) return groupConnection();
  // The thread's reads after this write must see it: not the view its snapshot took before.
  if (ReadSnapshot* snapshot = ReadSnapshot::Current()) snapshot->Forget(this);
  std::unique_lock lock(mu_);
  if (!conn_) {
    // A file without a log still serves, its reads on this connection.
    if (auto err = connect(nullptr); err && !conn_) return {ConnectionLease(), err};
  }
  return {ConnectionLease(std::move(lock), *conn_), nullptr};
}

fault::ErrorPtr Db::Connect(const std::function<void(const std::string& why)>& waiting) {
  std::lock_guard lock(mu_);
  if (!conn_) return connect(waiting);
  return readers_ ? nullptr : fault::NewPlain(noLogWhy_);
}

fault::ErrorPtr Db::connect(const std::function<void(const std::string& why)>& waiting) {
  auto [conn, err] = Connection::Open(dsn_, Connection::Role::Writer, busyTimeoutMs_, cacheKiB_);
  if (err) return err;
  std::string why;
  int rc = conn->UseWriteAheadLog(why);
  while (waiting && Connection::IsLocked(rc)) {
    waiting(why);
    rc = conn->UseWriteAheadLog(why);
  }
  conn_ = std::move(conn);
  conn_->CountChangesIn(changes_);
  // The writer has set the journal first, so a reader never meets the file half set up.
  if (rc == SQLITE_OK && conn_->ReadersMayJoin())
    readers_ = std::make_unique<ReadPool>(dsn_, ReadConnections(), cacheKiB_);
  else
    noLogWhy_ = why.empty() ? "the file has no write-ahead log" : why;
  opened_.store(true, std::memory_order_release);
  return readers_ ? nullptr : fault::NewPlain(noLogWhy_);
}

std::optional<std::uint64_t> Db::OutsideChanges() {
  auto [pool, openErr] = readers();
  if (openErr) return std::nullopt;
  // Without readers the writing connection is the only one, and its version moves only for
  // the commits of others.
  if (pool == nullptr) return countOutside();
  // A reader of its own, not the request's snapshot: begun here, the snapshot would hold the
  // log through a rebuild of whatever the answer tells to read again.
  auto [lease, err] = pool->Take();
  if (err) return std::nullopt;
  Connection& reader = *lease.Conn();
  const std::optional<std::int64_t> seen = reader.DataVersion();
  if (!seen) return std::nullopt;
  if (reader.LookedAt() == seen) return outside_.load(std::memory_order_acquire);
  // Something was committed since this reader last looked, by this handle or another.
  const std::optional<std::uint64_t> counted = countOutside();
  if (counted) reader.SetLookedAt(*seen);
  return counted;
}

std::optional<std::uint64_t> Db::countOutside() {
  std::lock_guard count(countMu_);
  // A thread that holds the writing connection itself must not try to take it again.
  if (inGroup() || txThread_.load(std::memory_order_relaxed) == std::this_thread::get_id())
    return std::nullopt;
  std::unique_lock writer(mu_, std::try_to_lock);
  if (!writer.owns_lock() || !conn_) return std::nullopt;
  const std::optional<std::int64_t> version = conn_->DataVersion();
  if (!version) return std::nullopt;
  // The first look only sets the mark that later ones compare with.
  if (writerVersion_ && version != writerVersion_) outside_.fetch_add(1, std::memory_order_acq_rel);
  writerVersion_ = version;
  return outside_.load(std::memory_order_acquire);
}

std::pair<ConnectionLease, fault::ErrorPtr> Db::groupConnection() {
  // Once SQLite has dropped the group's transaction, a statement would commit on its own.
  if (!conn_->InTransaction()) return {ConnectionLease(), groupLost()};
  return {ConnectionLease::Borrowed(*conn_), nullptr};
}

std::pair<ReadPool*, fault::ErrorPtr> Db::readers() {
  if (!opened_.load(std::memory_order_acquire)) {
    if (auto [lease, err] = acquire(); err) return {nullptr, err};
  }
  return {readers_.get(), nullptr};
}

std::pair<Rows, fault::ErrorPtr> Db::Query(const std::string& text,
                                           const std::vector<Value>& args) {
  traced(text, args);
  if (inGroup()) {
    auto [lease, err] = acquire();
    if (err) return {Rows(), err};
    auto [stmt, prepErr] = lease.Conn()->Checkout(text);
    if (prepErr) return {Rows(), prepErr};
    if (!Connection::IsReadOnly(stmt.get())) groupChanged_ = true;
    return runQuery(std::move(lease), std::move(stmt), text, args);
  }
  auto [pool, openErr] = readers();
  if (openErr) return {Rows(), openErr};
  if (pool != nullptr) {
    ReadSnapshot* snapshot = ReadSnapshot::Current();
    auto [lease, takeErr] = snapshot ? snapshot->Lease(this, *pool) : pool->Take();
    if (takeErr) return {Rows(), takeErr};
    auto [stmt, err] = lease.Conn()->Checkout(text);
    if (err) return {Rows(), err};
    if (Connection::IsReadOnly(stmt.get()))
      return runQuery(std::move(lease), std::move(stmt), text, args);
    // A write that asks for rows back runs on the writer; its statement is not kept here.
    if (ReadsOnly::Active()) return {Rows(), refusedWrite()};
  }
  auto [lease, err] = acquire();
  if (err) return {Rows(), err};
  return queryOn(std::move(lease), text, args);
}

Row Db::QueryRow(const std::string& text, const std::vector<Value>& args) {
  auto [rows, err] = Query(text, args);
  if (err) return Row(err);
  return Row(std::move(rows));
}

std::pair<Result, fault::ErrorPtr> Db::Exec(const std::string& text,
                                            const std::vector<Value>& args) {
  traced(text, args);
  if (ReadsOnly::Active()) return {{}, refusedWrite()};
  auto [lease, err] = acquire();
  if (err) return {{}, err};
  if (inGroup()) groupChanged_ = true;
  return lease.Conn()->Exec(text, args);
}

std::pair<Stmt, fault::ErrorPtr> Db::Prepare(const std::string& text) {
  if (ReadsOnly::Active()) return {Stmt(), refusedWrite()};
  auto [lease, err] = acquire();
  if (err) return {Stmt(), err};
  if (auto prepErr = checkPrepares(*lease.Conn(), text)) return {Stmt(), prepErr};
  return {Stmt(this, nullptr, text), nullptr};
}

std::pair<std::unique_ptr<Tx>, fault::ErrorPtr> Db::Begin() {
  traced("BEGIN", {});
  if (ReadsOnly::Active()) return {nullptr, refusedWrite()};
  auto [lease, err] = acquire();
  if (err) return {nullptr, err};
  const bool savepoint = inGroup();
  if (auto [res, beginErr] = lease.Conn()->Exec(savepoint ? kSavepoint : "BEGIN", {}); beginErr)
    return {nullptr, beginErr};
  txThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  return {std::unique_ptr<Tx>(new Tx(*this, std::move(lease), savepoint)), nullptr};
}

fault::ErrorPtr Db::OpenGroup() {
  if (inGroup() || txThread_.load(std::memory_order_relaxed) == std::this_thread::get_id())
    return fault::NewPlain("sql: this thread already holds the connection");
  auto [lease, err] = acquire();
  if (err) return err;
  // Taken at once, so that no job of the group meets a lock held by another process halfway.
  traced("BEGIN IMMEDIATE", {});
  if (auto [res, beginErr] = lease.Conn()->Exec("BEGIN IMMEDIATE", {}); beginErr) return beginErr;
  groupLease_ = std::move(lease);
  groupChanged_ = false;
  groupThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  return nullptr;
}

bool Db::TakeGroupChanged() {
  return std::exchange(groupChanged_, false);
}

fault::ErrorPtr Db::CloseGroup() {
  if (!inGroup()) return fault::NewPlain("sql: this thread holds no group");
  Connection& conn = *groupLease_.Conn();
  fault::ErrorPtr err = groupLost();
  if (conn.InTransaction()) {
    traced("COMMIT", {});
    err = conn.Exec("COMMIT", {}).second;
    // A failed COMMIT may leave the transaction open; nothing of it may be kept later.
    if (err && conn.InTransaction()) conn.Exec("ROLLBACK", {});
  }
  groupThread_.store(std::thread::id(), std::memory_order_relaxed);
  groupChanged_ = false;
  groupLease_.Release();
  return err;
}

std::pair<Result, fault::ErrorPtr> Stmt::Exec(const std::vector<Value>& args) const {
  if (tx_ != nullptr) return tx_->Exec(text_, args);
  if (db_ == nullptr) return {{}, fault::NewPlain("sql: statement is closed")};
  return db_->Exec(text_, args);
}

Tx::~Tx() {
  if (!done_) Rollback();
}

fault::ErrorPtr Tx::usable() const {
  if (done_) return txDone();
  if (savepoint_ && !lease_.Conn()->InTransaction()) return groupLost();
  return nullptr;
}

std::pair<Result, fault::ErrorPtr> Tx::Exec(const std::string& text,
                                            const std::vector<Value>& args) {
  if (auto err = usable()) return {{}, err};
  db_.traced(text, args);
  return lease_.Conn()->Exec(text, args);
}

std::pair<Rows, fault::ErrorPtr> Tx::Query(const std::string& text,
                                           const std::vector<Value>& args) {
  if (auto err = usable()) return {Rows(), err};
  db_.traced(text, args);
  // The transaction keeps the writer, so its reads see its own writes.
  return queryOn(ConnectionLease::Borrowed(*lease_.Conn()), text, args);
}

Row Tx::QueryRow(const std::string& text, const std::vector<Value>& args) {
  auto [rows, err] = Query(text, args);
  if (err) return Row(err);
  return Row(std::move(rows));
}

std::pair<Stmt, fault::ErrorPtr> Tx::Prepare(const std::string& text) {
  if (auto err = usable()) return {Stmt(), err};
  if (auto err = checkPrepares(*lease_.Conn(), text)) return {Stmt(), err};
  return {Stmt(&db_, this, text), nullptr};
}

fault::ErrorPtr Tx::finish(bool commit) {
  if (done_) return txDone();
  fault::ErrorPtr err;
  if (savepoint_) {
    err = finishSavepoint(commit);
  } else {
    const char* text = commit ? "COMMIT" : "ROLLBACK";
    db_.traced(text, {});
    err = lease_.Conn()->Exec(text, {}).second;
    // A failed COMMIT leaves the transaction open in SQLite; roll it back before letting go of
    // the connection.
    if (err && commit) lease_.Conn()->Exec("ROLLBACK", {});
  }
  done_ = true;
  db_.txThread_.store(std::thread::id(), std::memory_order_relaxed);
  lease_.Release();
  return err;
}

fault::ErrorPtr Tx::finishSavepoint(bool commit) {
  Connection& conn = *lease_.Conn();
  // With the group's transaction gone, so is the savepoint: nothing is left to release.
  if (!conn.InTransaction()) return commit ? groupLost() : nullptr;
  if (commit) {
    db_.traced(kRelease, {});
    auto err = conn.Exec(kRelease, {}).second;
    if (!err) {
      db_.groupChanged_ = true;
      return nullptr;
    }
    undoSavepoint(conn);
    return err;
  }
  db_.traced(kRollbackTo, {});
  return undoSavepoint(conn);
}

fault::ErrorPtr Tx::Commit() {
  return finish(true);
}

fault::ErrorPtr Tx::Rollback() {
  return finish(false);
}

}  // namespace dbapi
