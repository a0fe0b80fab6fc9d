#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/connection_lease.hpp"

namespace dbapi {

class ReadPool;

// While one is alive on a thread, the thread's reads outside a transaction share, per database,
// one reading connection and one read transaction on it: they see the database as it was at
// the first of them, and the file's read locks are taken once rather than once per statement.
// A write of the thread ends the shared transaction first, so the reads after it see it. Rows
// still open when the snapshot ends keep its connection and transaction until they are closed.
// A request holds one for its whole run; one made inside another does nothing.
class ReadSnapshot {
 public:
  ReadSnapshot();
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

  // The snapshot the thread's reads share now, if any.
  static ReadSnapshot* Current() { return current_; }
  // The shared connection for reads of the database that owns pool (its key), taken from the
  // pool with its transaction begun on the first call.
  std::pair<ConnectionLease, fault::ErrorPtr> Lease(const void* db, ReadPool& pool);
  // Lets go of the database's shared transaction: the next read begins a new one.
  void Forget(const void* db);

 private:
  friend class OwnReads;
  class Reader;
  struct Held {
    const void* db;
    std::shared_ptr<Reader> reader;
  };

  std::vector<Held> held_;
  bool active_;
  // Per thread, as the request it serves runs on one thread from start to end.
  static thread_local ReadSnapshot* current_;
};

// While one is alive, the thread's reads take a connection and a transaction each, as without
// a snapshot: for what must see every write committed before the read itself began.
class OwnReads {
 public:
  OwnReads() : outer_(std::exchange(ReadSnapshot::current_, nullptr)) {}
  ~OwnReads() { ReadSnapshot::current_ = outer_; }
  OwnReads(const OwnReads&) = delete;
  OwnReads& operator=(const OwnReads&) = delete;

 private:
  ReadSnapshot* outer_;
};

}  // namespace dbapi
