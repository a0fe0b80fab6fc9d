#include "ornavo/goc/fixed_decimal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "ornavo/goc/kit_panic.hpp"

namespace goc {
namespace {

// A double has at most this many digits after the point (the smallest subnormal is 2^-1074);
// any further digit is a zero.
constexpr std::int64_t kExactFractionDigits = 1074;
constexpr std::int64_t kMaxPrecision = 10000;

}  // namespace

std::string FixedDecimal(double value, std::int64_t precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  if (precision > kMaxPrecision) throw KitPanic("decimal precision out of range");
  // Sign, 309 integer digits, the point and every exact fraction digit fit.
  std::array<char, 400 + kExactFractionDigits> buf{};
  std::to_chars_result res{};
  if (precision < 0) {
    res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  } else {
    const int exact = static_cast<int>(std::min(precision, kExactFractionDigits));
    res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, exact);
  }
  if (res.ec != std::errc{}) throw KitPanic("decimal value cannot be written");
  std::string text(buf.data(), res.ptr);
  if (precision > kExactFractionDigits)
    text.append(static_cast<std::size_t>(precision - kExactFractionDigits), '0');
  return text;
}

}  // namespace goc
