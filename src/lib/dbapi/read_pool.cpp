/*
 * Hands out reader connections under one mutex. Take reuses an idle connection, opens a new one
 * while fewer than size_ are open, and otherwise waits on returned_ until Put gives one back or a
 * failed open frees a slot.
 */
#include "src/lib/dbapi/read_pool.hpp"

namespace dbapi {

std::pair<ConnectionLease, fault::ErrorPtr> ReadPool::Take() {
  std::unique_lock lock(mu_);
  returned_.wait(lock, [this] { return !idle_.empty() || open_ < size_; });
  if (!idle_.empty()) {
    std::unique_ptr<Connection> conn = std::move(idle_.back());
    idle_.pop_back();
    return {ConnectionLease(*this, std::move(conn)), nullptr};
  }
  ++open_;
  // The slow open runs without the lock, so other takers are not held up. open_ was already
  // raised, which reserves the slot.
  lock.unlock();
  auto [conn, err] =
      Connection::Open(dsn_, Connection::Role::Reader, Connection::kBusyTimeoutMs, cacheKiB_);
  if (err) {
    lock.lock();
    --open_;
    // A failed open gives its slot back and wakes one waiter, which may then try to open a
    // connection in its place.
    returned_.notify_one();
    return {ConnectionLease(), err};
  }
  return {ConnectionLease(*this, std::move(conn)), nullptr};
}

void ReadPool::Put(std::unique_ptr<Connection> conn) {
  {
    std::lock_guard lock(mu_);
    idle_.push_back(std::move(conn));
  }
  returned_.notify_one();
}

}  // namespace dbapi
