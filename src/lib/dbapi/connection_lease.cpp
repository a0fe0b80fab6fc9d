#include "src/lib/dbapi/connection_lease.hpp"

#include <utility>

#include "src/lib/dbapi/read_pool.hpp"

namespace dbapi {

ConnectionLease& ConnectionLease::operator=(ConnectionLease&& other) noexcept {
  if (this == &other) return *this;
  Release();
  lock_ = std::move(other.lock_);
  pool_ = std::exchange(other.pool_, nullptr);
  owned_ = std::move(other.owned_);
  conn_ = std::exchange(other.conn_, nullptr);
  owner_ = std::move(other.owner_);
  return *this;
}

void ConnectionLease::Release() {
  if (pool_ != nullptr && owned_) pool_->Put(std::move(owned_));
  if (lock_.owns_lock()) {
    // Only the writing connection is held under a lock; what it changed is counted before
    // another writer may begin, so that no count takes in a change not yet committed.
    if (conn_ != nullptr) conn_->SettleChanges();
    lock_.unlock();
  }
  pool_ = nullptr;
  conn_ = nullptr;
  owner_.reset();
}

}  // namespace dbapi
