#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/tempo/instant.hpp"

// The values that statements bind and rows scan into.
namespace dbapi {

// Bytes stored as a BLOB (a std::string would be stored as TEXT).
struct Blob {
  std::string Bytes;
  friend bool operator==(const Blob&, const Blob&) = default;
};

// A text that may be NULL.
struct NullString {
  std::string String;
  bool Valid = false;
  friend bool operator==(const NullString&, const NullString&) = default;
};

// A point in time that may be NULL.
struct NullTime {
  tempo::Instant Time;
  bool Valid = false;
};

// One argument of a statement. Instants are stored in their text form, flags as 1 or 0, an
// invalid NullString and the monostate as NULL.
using Value = std::variant<std::monostate, std::int64_t, double, bool, std::string, Blob,
                           tempo::Instant, NullString>;

// The text form of an argument in debug lines.
std::string DebugText(const Value& v);

}  // namespace dbapi
