/*
 * Builds Rows from values held in memory. Each Value is converted once, up front, into the form
 * SQLite would store it in. A cursor over those stored rows then yields Cells carrying the given
 * declared types, so scanning treats them like rows read from a file.
 */
#include "src/lib/dbapi/static_rows.hpp"

#include <memory>

#include "base/tempo/layouts.hpp"

namespace dbapi {
namespace {

// A value in its stored form: what SQLite would hand back for it.
struct Stored {
  Cell::Storage Kind = Cell::Storage::Null;
  std::int64_t Integer = 0;
  double Float = 0;
  std::string Bytes;
};

struct Storer {
  Stored operator()(std::monostate) const { return {}; }
  Stored operator()(std::int64_t v) const { return {Cell::Storage::Integer, v, 0, {}}; }
  Stored operator()(double v) const { return {Cell::Storage::Float, 0, v, {}}; }
  // SQLite has no boolean storage class, so true is stored as 1 and false as 0.
  Stored operator()(bool v) const { return {Cell::Storage::Integer, v ? 1 : 0, 0, {}}; }
  Stored operator()(const std::string& v) const { return {Cell::Storage::Text, 0, 0, v}; }
  Stored operator()(const Blob& v) const { return {Cell::Storage::Blob, 0, 0, v.Bytes}; }
  Stored operator()(const tempo::Instant& v) const {
    return {Cell::Storage::Text, 0, 0, tempo::FormatSql(v)};
  }
  Stored operator()(const NullString& v) const {
    // An invalid NullString is stored as Null, and its String is dropped.
    return v.Valid ? Stored{Cell::Storage::Text, 0, 0, v.String} : Stored{};
  }
};

class StaticCursor : public Cursor {
 public:
  StaticCursor(std::vector<std::string> decltypes, std::vector<std::vector<Stored>> rows)
      : decltypes_(std::move(decltypes)), rows_(std::move(rows)) {}

  // at_ starts at the largest size_t, so the first increment wraps it to 0. With two rows, Next
  // gives true, true, then false.
  bool Next(fault::ErrorPtr&) override { return ++at_ < rows_.size(); }
  std::size_t ColumnCount() const override { return decltypes_.size(); }
  // Call this only after Next has returned true. Cells past the end of a short row read as Null
  // but keep their declared type.
  Cell At(std::size_t column) const override {
    Cell cell;
    cell.Decltype = decltypes_[column];
    if (column >= rows_[at_].size()) return cell;
    const Stored& s = rows_[at_][column];
    cell.Kind = s.Kind;
    cell.Integer = s.Integer;
    cell.Float = s.Float;
    // Bytes points into the string the cursor owns, so it is valid only while the cursor lives.
    cell.Bytes = s.Bytes;
    return cell;
  }
  fault::ErrorPtr Close() override { return nullptr; }

 private:
  std::vector<std::string> decltypes_;
  std::vector<std::vector<Stored>> rows_;
  std::size_t at_ = static_cast<std::size_t>(-1);
};

}  // namespace

// The column count comes from decltypes, not from the rows, so the rows may be shorter than the
// declared columns.
Rows StaticRows(std::vector<std::string> decltypes, std::vector<std::vector<Value>> rows) {
  std::vector<std::vector<Stored>> stored;
  stored.reserve(rows.size());
  for (const auto& row : rows) {
    auto& out = stored.emplace_back();
    for (const auto& v : row) out.push_back(std::visit(Storer{}, v));
  }
  return Rows(std::make_unique<StaticCursor>(std::move(decltypes), std::move(stored)));
}

}  // namespace dbapi
