/*
 * Reads request texts as typed values. TryReadDateTime and TryReadDecimal do not fail; they return
 * a Reading holding the value, a problem text and a detail. ReadDateTime and ReadDecimal wrap them
 * and raise through lib::Panic with the key, the text and the detail. ReadInteger and ReadBoolean
 * cannot fail: text outside their accepted shapes reads as 0 or false.
 */
#include "src/lib/binder/field_reading.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "base/tempo/layouts.hpp"
#include "src/lib/lib/lib.hpp"

namespace binder {

namespace {

constexpr std::string_view kNotANumber = "this is not a number";
constexpr std::string_view kTooLarge = "this number is too large";
constexpr std::string_view kNotADateTime = "this is not a date and time";

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Skips a run of digits from pos; tells how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos - start;
}

// Checked before from_chars, which would also accept "inf" or "nan", or read just the leading
// "1.5" of "1.5x". Only an optional sign, digits with an optional fraction and an optional
// exponent pass: ".5" and "5." pass, but "." and "1e" fail.
bool isDecimalNotation(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = skipDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits += skipDigits(text, pos);
  }
  if (digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (skipDigits(text, pos) == 0) return false;
  }
  return pos == text.size();
}

[[noreturn]] void failField(std::string_view key, std::string_view text, std::string_view what,
                            std::string_view detail = "") {
  std::string message = "cannot read the field \"" + std::string(key) + "\" value \"" +
                        std::string(text) + "\" as " + std::string(what);
  // The detail is appended only when there is one. "abc" gives cannot read the field "k" value
  // "abc" as a decimal number, with no colon.
  if (!detail.empty()) message += ": " + std::string(detail);
  lib::Panic(message);
}

}  // namespace

Reading<tempo::Instant> TryReadDateTime(std::string_view text) {
  // Empty text gives the default Reading, whose Value is the unset instant.
  if (text.empty()) return {};
  tempo::Parsed parsed = tempo::ParseFormDateTime(text);
  if (!parsed.Ok()) return {{}, std::string(kNotADateTime), parsed.Error};
  return {parsed.Value, "", ""};
}

tempo::Instant ReadDateTime(std::string_view key, std::string_view text) {
  Reading<tempo::Instant> read = TryReadDateTime(text);
  if (!read.Ok()) failField(key, text, "a date-time", read.Detail);
  return read.Value;
}

Reading<double> TryReadDecimal(std::string_view text) {
  if (!isDecimalNotation(text)) return {0.0, std::string(kNotANumber), ""};
  // from_chars takes no leading "+".
  std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  double value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Out of range is either too large (unreadable) or too small (zero); the wider type tells.
    long double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    if (std::fabs(wide) > std::numeric_limits<double>::max() || std::isinf(wide)) {
      return {0.0, std::string(kTooLarge), "value out of range"};
    }
    // "1e-400" reads as 0, and "-1e-400" as -0.0, so the sign survives.
    return {text.front() == '-' ? -0.0 : 0.0, "", ""};
  }
  return {value, "", ""};
}

double ReadDecimal(std::string_view key, std::string_view text) {
  Reading<double> read = TryReadDecimal(text);
  if (!read.Ok()) failField(key, text, "a decimal number", read.Detail);
  return read.Value;
}

std::int64_t ReadInteger(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    pos = 1;
  }
  // "", "+" and "-" read as 0, as does any text with a non-digit, such as " 12".
  if (pos == text.size()) return 0;
  for (std::size_t i = pos; i < text.size(); ++i) {
    if (!isDigit(text[i])) return 0;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Accumulated as a negative number, whose range reaches one further than the positive one.
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    int digit = text[pos] - '0';
    // Clamps instead of overflowing: twenty nines give kMax, or kMin with a leading "-".
    if (value < (kMin + digit) / 10) return negative ? kMin : kMax;
    value = value * 10 - digit;
  }
  if (negative) return value;
  // "9223372036854775808" builds exactly kMin, which has no positive counterpart, so it becomes
  // kMax; with a "-" it stays kMin.
  return value == kMin ? kMax : -value;
}

bool ReadBoolean(std::string_view text) {
  return text == "on" || text == "true";
}

}  // namespace binder
