#pragma once

#include <mutex>
#include <string>

#include "src/lib/dbapi/connection.hpp"
#include "src/lib/dbapi/cursor.hpp"

namespace dbapi {

// The rows of one SQLite statement. Holds the connection's lock (when the read took it) until
// closed, then hands the statement back to the connection's cache.
class SqliteCursor : public Cursor {
 public:
  SqliteCursor(std::unique_lock<std::mutex> lock, Connection& conn, std::string text,
               Statement stmt)
      : lock_(std::move(lock)), conn_(conn), text_(std::move(text)), stmt_(std::move(stmt)) {}
  ~SqliteCursor() override { Close(); }

  bool Next(fault::ErrorPtr& err) override;
  std::size_t ColumnCount() const override;
  Cell At(std::size_t column) const override;
  fault::ErrorPtr Close() override;

 private:
  std::unique_lock<std::mutex> lock_;
  Connection& conn_;
  std::string text_;
  Statement stmt_;
};

}  // namespace dbapi
