/*
 * Converts one column of a database row into a typed scan target. ScanCell visits the target
 * variant with a Scanner that holds the cell and its column index. Each call operator accepts some
 * storage kinds and sends the rest to unsupported, whose message names the column index. The
 * string, Blob and NullString targets share one text conversion. A point in time is read only from
 * a column whose declared type is a time type.
 */
#include "src/lib/dbapi/cell.hpp"

#include <charconv>
#include <cstdlib>
#include <string>

#include "base/fault/plain_error.hpp"
#include "base/tempo/layouts.hpp"

namespace dbapi {
namespace {

// Gives storage kinds their names for error messages; "?" covers a value outside the enum.
const char* storageName(Cell::Storage s) {
  switch (s) {
    case Cell::Storage::Null:
      return "NULL";
    case Cell::Storage::Integer:
      return "integer";
    case Cell::Storage::Float:
      return "float";
    case Cell::Storage::Text:
      return "text";
    case Cell::Storage::Blob:
      return "blob";
  }
  return "?";
}

fault::ErrorPtr scanError(std::size_t column, const std::string& why) {
  return fault::NewPlain("sql: Scan error on column index " + std::to_string(column) + ": " + why);
}

// NULL gets its own wording, for example "converting NULL to int64 is unsupported".
fault::ErrorPtr unsupported(std::size_t column, const Cell& cell, const char* target) {
  if (cell.Kind == Cell::Storage::Null) {
    return scanError(column, std::string("converting NULL to ") + target + " is unsupported");
  }
  return scanError(
      column, std::string("cannot store a ") + storageName(cell.Kind) + " value into " + target);
}

// std::to_chars writes the shortest text that reads back to the same double, such as "0.1"; 32
// bytes hold any such text, and a failure yields the empty text.
std::string floatText(double v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// Matches the whole declared type without regard to case, so "datetime" matches and "DATETIME(6)"
// does not.
bool isTimeDecltype(std::string_view d) {
  // Declared types are ASCII; folding by hand spares a locale lookup per cell.
  auto same = [d](std::string_view want) {
    if (d.size() != want.size()) return false;
    for (std::size_t i = 0; i < d.size(); ++i) {
      const char ch = d[i] >= 'a' && d[i] <= 'z' ? static_cast<char>(d[i] - 'a' + 'A') : d[i];
      if (ch != want[i]) return false;
    }
    return true;
  };
  return same("DATETIME") || same("TIMESTAMP") || same("DATE");
}

template <typename N>
bool parseWhole(std::string_view text, N& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  // One leading '+' is skipped because from_chars accepts '-' only; a lone "+" then fails the
  // first != last check.
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, out);
  // Fails on trailing characters (" 12" and "12a" both fail) and on values outside N's range.
  return ec == std::errc() && end == last && first != last;
}

bool parseDouble(std::string_view text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be consumed; "1e400" fails as out of range.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A flag as the database hands it over: 1 or 0, or one of the usual words for them.
bool parseFlag(std::string_view t, bool& out) {
  if (t == "1" || t == "t" || t == "T" || t == "true" || t == "TRUE" || t == "True") {
    out = true;
    return true;
  }
  if (t == "0" || t == "f" || t == "F" || t == "false" || t == "FALSE" || t == "False") {
    out = false;
    return true;
  }
  return false;
}

struct Scanner {
  const Cell& cell;
  std::size_t column;

  // Integers become decimal text, floats their shortest form, and text or blob bytes are copied;
  // NULL fails.
  fault::ErrorPtr text(std::string& out) const {
    switch (cell.Kind) {
      case Cell::Storage::Integer:
        out = std::to_string(cell.Integer);
        return nullptr;
      case Cell::Storage::Float:
        out = floatText(cell.Float);
        return nullptr;
      case Cell::Storage::Text:
      case Cell::Storage::Blob:
        out.assign(cell.Bytes);
        return nullptr;
      case Cell::Storage::Null:
        break;
    }
    return unsupported(column, cell, "string");
  }

  fault::ErrorPtr operator()(std::string* out) const { return text(*out); }

  // A float cell never reads as int64, even when it holds 3.0.
  fault::ErrorPtr operator()(std::int64_t* out) const {
    if (cell.Kind == Cell::Storage::Integer) {
      *out = cell.Integer;
      return nullptr;
    }
    if ((cell.Kind == Cell::Storage::Text || cell.Kind == Cell::Storage::Blob) &&
        parseWhole(cell.Bytes, *out)) {
      return nullptr;
    }
    return unsupported(column, cell, "int64");
  }

  fault::ErrorPtr operator()(double* out) const {
    if (cell.Kind == Cell::Storage::Float) {
      *out = cell.Float;
      return nullptr;
    }
    if (cell.Kind == Cell::Storage::Integer) {
      *out = static_cast<double>(cell.Integer);
      return nullptr;
    }
    if ((cell.Kind == Cell::Storage::Text || cell.Kind == Cell::Storage::Blob) &&
        parseDouble(cell.Bytes, *out)) {
      return nullptr;
    }
    return unsupported(column, cell, "float64");
  }

  fault::ErrorPtr operator()(bool* out) const {
    // Only 0 and 1 count as flags; an integer 2 is unsupported.
    if (cell.Kind == Cell::Storage::Integer && (cell.Integer == 0 || cell.Integer == 1)) {
      *out = cell.Integer == 1;
      return nullptr;
    }
    if ((cell.Kind == Cell::Storage::Text || cell.Kind == Cell::Storage::Blob) &&
        parseFlag(cell.Bytes, *out)) {
      return nullptr;
    }
    return unsupported(column, cell, "bool");
  }

  fault::ErrorPtr operator()(Blob* out) const {
    // Unlike a plain string target, a Blob target reads NULL as empty.
    if (cell.Kind == Cell::Storage::Null) {
      out->Bytes.clear();
      return nullptr;
    }
    return text(out->Bytes);
  }

  fault::ErrorPtr operator()(NullString* out) const {
    out->Valid = cell.Kind != Cell::Storage::Null;
    if (!out->Valid) {
      out->String.clear();
      return nullptr;
    }
    return text(out->String);
  }

  fault::ErrorPtr operator()(NullTime* out) const {
    *out = NullTime{};
    if (cell.Kind == Cell::Storage::Null) return nullptr;
    if (!isTimeDecltype(cell.Decltype)) return unsupported(column, cell, "a point in time");
    if (cell.Kind == Cell::Storage::Text) {
      // A text in none of the stored forms reads as the zero time, that is unset.
      const tempo::Parsed p = tempo::ParseSql(cell.Bytes);
      // An unreadable text still sets Valid, carrying the zero instant.
      out->Time = p.Ok() ? p.Value : tempo::Instant();
      out->Valid = true;
      return nullptr;
    }
    if (cell.Kind == Cell::Storage::Integer) {
      // Seconds since the epoch, or milliseconds past 10^12.
      constexpr std::int64_t kMillisFrom = 1000000000000LL;
      const std::int64_t v = cell.Integer;
      // Exactly 10^12 still counts as seconds. For -1000000000001 ms, v/1000 is -1000000000 and
      // v%1000 is -1; the fix-up gives secs -1000000001 and millis 999, which keeps the fraction
      // non-negative.
      if (v > kMillisFrom || v < -kMillisFrom) {
        std::int64_t secs = v / 1000, millis = v % 1000;
        if (millis < 0) {
          millis += 1000;
          secs -= 1;
        }
        // With millis in 0..999, millis * 1000000 is at most 999000000 and fits in int32.
        out->Time = tempo::Instant::FromUnix(secs, static_cast<std::int32_t>(millis * 1000000));
      } else {
        out->Time = tempo::Instant::FromUnix(v);
      }
      out->Valid = true;
      return nullptr;
    }
    return unsupported(column, cell, "a point in time");
  }
};

}  // namespace

// The Scanner keeps a reference to the cell, so cell views must stay valid for the duration of the
// call.
fault::ErrorPtr ScanCell(const Cell& cell, std::size_t column, const Target& target) {
  return std::visit(Scanner{cell, column}, target);
}

}  // namespace dbapi
