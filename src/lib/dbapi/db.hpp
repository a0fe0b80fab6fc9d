#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/connection.hpp"
#include "src/lib/dbapi/result.hpp"
#include "src/lib/dbapi/rows.hpp"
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

// A database handle: opened by driver and data source name without connecting; the one
// connection is made on first use and kept. Statements run one at a time: each waits until the
// connection is free, and a read keeps it until its rows are closed.
class Db {
 public:
  // Only "sqlite3" is known; any other driver fails here.
  static std::pair<std::shared_ptr<Db>, fault::ErrorPtr> Open(const std::string& driver,
                                                              const std::string& dsn);
  // The bound is kept for whoever asks; this handle never makes a second connection.
  void SetMaxOpenConns(int n) { maxOpen_ = n; }
  int MaxOpenConns() const { return maxOpen_; }
  void SetTrace(Trace trace) { trace_ = std::move(trace); }

  std::pair<Rows, fault::ErrorPtr> Query(const std::string& text, const std::vector<Value>& args);
  Row QueryRow(const std::string& text, const std::vector<Value>& args);
  std::pair<Result, fault::ErrorPtr> Exec(const std::string& text, const std::vector<Value>& args);
  std::pair<Stmt, fault::ErrorPtr> Prepare(const std::string& text);
  // A transaction holds the connection until it commits or rolls back.
  std::pair<std::unique_ptr<Tx>, fault::ErrorPtr> Begin();

  Db(std::string driver, std::string dsn) : driver_(std::move(driver)), dsn_(std::move(dsn)) {}

 private:
  friend class Stmt;
  friend class Tx;
  struct Lease {
    std::unique_lock<std::mutex> Lock;
    Connection* Conn = nullptr;
  };
  std::pair<Lease, fault::ErrorPtr> acquire();
  void traced(std::string_view text, const std::vector<Value>& args) const {
    if (trace_) trace_(text, args);
  }

  std::string driver_;
  std::string dsn_;
  int maxOpen_ = 0;
  Trace trace_;
  std::mutex mu_;
  std::unique_ptr<Connection> conn_;
};

// A transaction on the connection of its database, which it keeps to itself until Commit or
// Rollback; dropped unfinished, it rolls back.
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
  Tx(Db& db, Db::Lease lease) : db_(db), lease_(std::move(lease)) {}
  fault::ErrorPtr finish(const char* text);

  Db& db_;
  Db::Lease lease_;
  bool done_ = false;
};

}  // namespace dbapi
