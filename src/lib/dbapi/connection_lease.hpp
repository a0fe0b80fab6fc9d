#pragma once

#include <memory>
#include <mutex>

#include "src/lib/dbapi/connection.hpp"

namespace dbapi {

class ReadPool;

// The use of one connection for a while: the writing connection under its lock, a reading
// connection taken from its pool, or a connection borrowed from a transaction that keeps it.
// Dropped or released, it unlocks or gives the connection back to its pool.
class ConnectionLease {
 public:
  ConnectionLease() = default;
  ConnectionLease(std::unique_lock<std::mutex> lock, Connection& conn)
      : lock_(std::move(lock)), conn_(&conn) {}
  ConnectionLease(ReadPool& pool, std::unique_ptr<Connection> conn)
      : pool_(&pool), owned_(std::move(conn)), conn_(owned_.get()) {}
  static ConnectionLease Borrowed(Connection& conn) {
    ConnectionLease lease;
    lease.conn_ = &conn;
    return lease;
  }
  // Borrowed from owner, which the lease keeps alive until released.
  static ConnectionLease Kept(Connection& conn, std::shared_ptr<void> owner) {
    ConnectionLease lease = Borrowed(conn);
    lease.owner_ = std::move(owner);
    return lease;
  }
  ConnectionLease(ConnectionLease&& other) noexcept { *this = std::move(other); }
  ConnectionLease& operator=(ConnectionLease&& other) noexcept;
  ConnectionLease(const ConnectionLease&) = delete;
  ConnectionLease& operator=(const ConnectionLease&) = delete;
  ~ConnectionLease() { Release(); }

  Connection* Conn() const { return conn_; }
  void Release();

 private:
  std::unique_lock<std::mutex> lock_;
  ReadPool* pool_ = nullptr;
  std::unique_ptr<Connection> owned_;
  Connection* conn_ = nullptr;
  std::shared_ptr<void> owner_;
};

}  // namespace dbapi
