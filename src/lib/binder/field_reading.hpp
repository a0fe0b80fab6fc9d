#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/tempo/instant.hpp"

// How the binder reads one field text as a typed value. Each rule names the field in the
// failure it raises, so the error page tells which input was wrong.
namespace binder {

// One field text read as a typed value, or why it could not be: Problem tells whoever typed
// it what is wrong ("this is not a number"), Detail adds the parser's own complaint, if any.
// Value is the type's unset value when the text could not be read.
template <class V>
struct Reading {
  V Value{};
  std::string Problem;
  std::string Detail;

  bool Ok() const { return Problem.empty(); }
};

// A date-time input value, taken as UTC: 16 characters as 2006-01-02T15:04, any other length
// as 2006-01-02T15:04:05 (a fraction after the seconds is accepted). The empty text is the unset
// (zero) instant. Any other text is unreadable.
Reading<tempo::Instant> TryReadDateTime(std::string_view text);
// The same; raises a plain error naming the field for a text it cannot read.
tempo::Instant ReadDateTime(std::string_view key, std::string_view text);

// A decimal number: optional sign, digits with an optional point and fraction, optional
// exponent. Any other text, the empty one included, is unreadable, and so is a number too large
// for a double; one too small to represent reads as zero.
Reading<double> TryReadDecimal(std::string_view text);
// The same; raises a plain error naming the field for a text it cannot read.
double ReadDecimal(std::string_view key, std::string_view text);

// A decimal whole number with an optional "+" or "-" and no blanks; anything else reads as 0,
// and a number beyond the 64-bit range reads as the nearest bound. Never fails.
std::int64_t ReadInteger(std::string_view text);

// True exactly for "on" (a checked checkbox) and "true".
bool ReadBoolean(std::string_view text);

}  // namespace binder
