#include "src/lib/dbapi/db.hpp"

#include <sqlite3.h>

#include "base/fault/plain_error.hpp"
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

}  // namespace

std::pair<ConnectionLease, fault::ErrorPtr> Db::acquire() {
  if (txThread_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
    return {ConnectionLease(),
            fault::NewPlain("sql: the connection is held by a transaction of this thread: run "
                            "the statement in that transaction")};
  }
  std::unique_lock lock(mu_);
  if (!conn_) {
    auto [conn, err] = Connection::Open(dsn_, Connection::Role::Writer, busyTimeoutMs_, cacheKiB_);
    if (err) return {ConnectionLease(), err};
    conn_ = std::move(conn);
    // The writer has set the journal first, so a reader never meets the file half set up.
    if (conn_->ReadersMayJoin())
      readers_ = std::make_unique<ReadPool>(dsn_, kReadConnections, cacheKiB_);
    opened_.store(true, std::memory_order_release);
  }
  return {ConnectionLease(std::move(lock), *conn_), nullptr};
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
  auto [pool, openErr] = readers();
  if (openErr) return {Rows(), openErr};
  if (pool != nullptr) {
    auto [lease, takeErr] = pool->Take();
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
  if (auto [res, beginErr] = lease.Conn()->Exec("BEGIN", {}); beginErr)
    return {nullptr, beginErr};
  txThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  return {std::unique_ptr<Tx>(new Tx(*this, std::move(lease))), nullptr};
}

std::pair<Result, fault::ErrorPtr> Stmt::Exec(const std::vector<Value>& args) const {
  if (tx_ != nullptr) return tx_->Exec(text_, args);
  if (db_ == nullptr) return {{}, fault::NewPlain("sql: statement is closed")};
  return db_->Exec(text_, args);
}

Tx::~Tx() {
  if (!done_) Rollback();
}

std::pair<Result, fault::ErrorPtr> Tx::Exec(const std::string& text,
                                            const std::vector<Value>& args) {
  if (done_)
    return {{}, fault::NewPlain("sql: transaction has already been committed or rolled back")};
  db_.traced(text, args);
  return lease_.Conn()->Exec(text, args);
}

std::pair<Rows, fault::ErrorPtr> Tx::Query(const std::string& text,
                                           const std::vector<Value>& args) {
  if (done_)
    return {Rows(), fault::NewPlain("sql: transaction has already been committed or rolled back")};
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
  if (done_)
    return {Stmt(), fault::NewPlain("sql: transaction has already been committed or rolled back")};
  if (auto err = checkPrepares(*lease_.Conn(), text)) return {Stmt(), err};
  return {Stmt(&db_, this, text), nullptr};
}

fault::ErrorPtr Tx::finish(const char* text) {
  if (done_) return fault::NewPlain("sql: transaction has already been committed or rolled back");
  db_.traced(text, {});
  auto [res, err] = lease_.Conn()->Exec(text, {});
  // A failed COMMIT leaves the transaction open in SQLite; roll it back before letting go of
  // the connection.
  if (err && std::string_view(text) == "COMMIT") lease_.Conn()->Exec("ROLLBACK", {});
  done_ = true;
  db_.txThread_.store(std::thread::id(), std::memory_order_relaxed);
  lease_.Release();
  return err;
}

fault::ErrorPtr Tx::Commit() {
  return finish("COMMIT");
}

fault::ErrorPtr Tx::Rollback() {
  return finish("ROLLBACK");
}

}  // namespace dbapi
