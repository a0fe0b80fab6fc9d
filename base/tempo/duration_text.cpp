#include "base/tempo/duration_text.hpp"

#include <cstdint>
#include <utility>

namespace tempo {

namespace {

// Writes the fraction of v / 10^prec without trailing zeros (nothing when it is zero) in front
// of out and gives the integer part.
std::uint64_t prependFraction(std::string& out, std::uint64_t v, int prec) {
  std::string digits;
  bool significant = false;
  for (int i = 0; i < prec; ++i) {
    const auto digit = static_cast<char>('0' + v % 10);
    significant = significant || digit != '0';
    if (significant) digits.insert(digits.begin(), digit);
    v /= 10;
  }
  if (significant) out.insert(0, "." + digits);
  return v;
}

void prependInt(std::string& out, std::uint64_t v) {
  out.insert(0, std::to_string(v));
}

}  // namespace

std::string DurationText(std::chrono::nanoseconds duration) {
  const std::int64_t ns = duration.count();
  const bool negative = ns < 0;
  // Unsigned negation keeps the most negative count exact.
  std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(ns) : static_cast<std::uint64_t>(ns);
  if (u == 0) return "0s";
  std::string out;
  if (u < 1'000'000'000) {
    const auto [prec, unit] = u < 1'000       ? std::pair{0, "ns"}
                              : u < 1'000'000 ? std::pair{3, "µs"}
                                              : std::pair{6, "ms"};
    out = unit;
    prependInt(out, prependFraction(out, u, prec));
  } else {
    out = "s";
    u = prependFraction(out, u, 9);
    prependInt(out, u % 60);
    u /= 60;
    if (u > 0) {
      out.insert(0, "m");
      prependInt(out, u % 60);
      u /= 60;
      if (u > 0) {
        out.insert(0, "h");
        prependInt(out, u);
      }
    }
  }
  if (negative) out.insert(0, "-");
  return out;
}

}  // namespace tempo
