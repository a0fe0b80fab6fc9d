#include "src/lib/dbapi/read_snapshot.hpp"

#include <algorithm>

#include "src/lib/dbapi/read_pool.hpp"

namespace dbapi {

// A reading connection with a read transaction open on it, ended (and the connection given
// back) when the last of its users lets go.
class ReadSnapshot::Reader {
 public:
  explicit Reader(ConnectionLease lease) : lease_(std::move(lease)) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() {
    Connection& conn = *lease_.Conn();
    if (conn.InTransaction() && conn.Exec("COMMIT", {}).second) conn.Exec("ROLLBACK", {});
  }
  Connection& Conn() const { return *lease_.Conn(); }

 private:
  ConnectionLease lease_;
};

thread_local ReadSnapshot* ReadSnapshot::current_ = nullptr;

ReadSnapshot::ReadSnapshot() : active_(current_ == nullptr) {
  if (active_) current_ = this;
}

ReadSnapshot::~ReadSnapshot() {
  if (active_) current_ = nullptr;
}

std::pair<ConnectionLease, fault::ErrorPtr> ReadSnapshot::Lease(const void* db, ReadPool& pool) {
  auto found = std::find_if(held_.begin(), held_.end(), [db](const Held& h) { return h.db == db; });
  if (found == held_.end()) {
    auto [lease, err] = pool.Take();
    if (err) return {ConnectionLease(), err};
    // A deferred BEGIN: the transaction takes its view of the file at the first read.
    if (auto beginErr = lease.Conn()->Exec("BEGIN", {}).second) {
      return {ConnectionLease(), beginErr};
    }
    held_.push_back(Held{db, std::make_shared<Reader>(std::move(lease))});
    found = held_.end() - 1;
  }
  return {ConnectionLease::Kept(found->reader->Conn(), found->reader), nullptr};
}

void ReadSnapshot::Forget(const void* db) {
  std::erase_if(held_, [db](const Held& h) { return h.db == db; });
}

}  // namespace dbapi
