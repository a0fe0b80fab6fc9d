#pragma once

#include <cstdint>
#include <string_view>

#include "base/tempo/instant.hpp"

// How the binder reads one field text as a typed value. Each rule names the field in the
// failure it raises, so the error page tells which input was wrong.
namespace binder {

// A date-time input value, taken as UTC: 16 characters as 2006-01-02T15:04, any other length
// as 2006-01-02T15:04:05 (a fraction after the seconds is accepted). The empty text is the unset
// (zero) instant. Raises a plain error for any other text.
tempo::Instant ReadDateTime(std::string_view key, std::string_view text);

// A decimal number: optional sign, digits with an optional point and fraction, optional
// exponent. Raises a plain error for any other text, the empty one included, and for a number
// too large for a double; one too small to represent reads as zero.
double ReadDecimal(std::string_view key, std::string_view text);

// A decimal whole number with an optional "+" or "-" and no blanks; anything else reads as 0,
// and a number beyond the 64-bit range reads as the nearest bound. Never fails.
std::int64_t ReadInteger(std::string_view text);

// True exactly for "on" (a checked checkbox) and "true".
bool ReadBoolean(std::string_view text);

}  // namespace binder
