#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/dbapi/connection.hpp"
#include "src/lib/dbapi/connection_lease.hpp"

namespace dbapi {

// Up to a bound of read-only connections to one database file, opened as they are first needed
// and then kept. A read takes one for itself until its rows are closed, so reads run side by
// side; when all are taken, the next read waits for one to come back.
class ReadPool {
 public:
  ReadPool(std::string dsn, int size, int cacheKiB = Connection::kCacheKiB)
      : dsn_(std::move(dsn)), size_(size), cacheKiB_(cacheKiB) {}

  std::pair<ConnectionLease, fault::ErrorPtr> Take();
  void Put(std::unique_ptr<Connection> conn);
  int Size() const { return size_; }

 private:
  std::string dsn_;
  int size_;
  int cacheKiB_;
  std::mutex mu_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int open_ = 0;
};

}  // namespace dbapi
