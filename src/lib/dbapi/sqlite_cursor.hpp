#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/lib/dbapi/connection.hpp"
#include "src/lib/dbapi/connection_lease.hpp"
#include "src/lib/dbapi/cursor.hpp"

namespace dbapi {

// The rows of one SQLite statement. Holds its lease on the connection until closed, then hands
// the statement back to the connection's cache and lets the connection go.
class SqliteCursor : public Cursor {
 public:
  SqliteCursor(ConnectionLease lease, std::string text, Statement stmt)
      : lease_(std::move(lease)),
        conn_(*lease_.Conn()),
        text_(std::move(text)),
        stmt_(std::move(stmt)) {}
  ~SqliteCursor() override { Close(); }

  bool Next(fault::ErrorPtr& err) override;
  std::size_t ColumnCount() const override;
  Cell At(std::size_t column) const override;
  fault::ErrorPtr Close() override;

 private:
  ConnectionLease lease_;
  Connection& conn_;
  std::string text_;
  Statement stmt_;
  // The declared type of each column, looked up on the first row: it holds for the statement.
  mutable std::vector<std::string_view> decltypes_;
};

}  // namespace dbapi
