/*
 * Reads a SQLite statement row by row through the cursor interface. Each column becomes a Cell
 * from its stored type and its declared type. On close, the statement goes back to the connection
 * under its text, and the lease is dropped.
 */
#include "src/lib/dbapi/sqlite_cursor.hpp"

#include <sqlite3.h>

namespace dbapi {

bool SqliteCursor::Next(fault::ErrorPtr& err) {
  if (!stmt_) return false;
  const int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  // SQLITE_DONE ends the rows without an error. Any other code is turned into an error by the
  // connection.
  if (rc != SQLITE_DONE) err = conn_.Failure(rc);
  return false;
}

std::size_t SqliteCursor::ColumnCount() const {
  return stmt_ ? static_cast<std::size_t>(sqlite3_column_count(stmt_.get())) : 0;
}

Cell SqliteCursor::At(std::size_t column) const {
  sqlite3_stmt* s = stmt_.get();
  const int i = static_cast<int>(column);
  // Declared types are looked up once, on the first At. The views point into strings that SQLite
  // keeps for the prepared statement.
  if (decltypes_.empty()) {
    decltypes_.resize(static_cast<std::size_t>(sqlite3_column_count(s)));
    for (int k = 0; k < static_cast<int>(decltypes_.size()); ++k) {
      if (const char* decl = sqlite3_column_decltype(s, k)) decltypes_[k] = decl;
    }
  }
  Cell cell;
  // A column past the counted ones keeps an empty Decltype.
  if (column < decltypes_.size()) cell.Decltype = decltypes_[column];
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      cell.Kind = Cell::Storage::Integer;
      cell.Integer = sqlite3_column_int64(s, i);
      break;
    case SQLITE_FLOAT:
      cell.Kind = Cell::Storage::Float;
      cell.Float = sqlite3_column_double(s, i);
      break;
    case SQLITE_TEXT: {
      cell.Kind = Cell::Storage::Text;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      // The view points into SQLite's buffer and is valid only until the next step or close. A
      // null pointer becomes an empty view.
      cell.Bytes =
          std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
      break;
    }
    case SQLITE_BLOB: {
      cell.Kind = Cell::Storage::Blob;
      const auto* blob = static_cast<const char*>(sqlite3_column_blob(s, i));
      cell.Bytes =
          std::string_view(blob ? blob : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
      break;
    }
    default:
      cell.Kind = Cell::Storage::Null;
  }
  return cell;
}

fault::ErrorPtr SqliteCursor::Close() {
  // stmt_ is moved out, so the statement is handed back only once. The lease is released after
  // that, so the connection is not let go while the statement is still held.
  if (stmt_) conn_.Return(text_, std::move(stmt_));
  lease_.Release();
  return nullptr;
}

}  // namespace dbapi
