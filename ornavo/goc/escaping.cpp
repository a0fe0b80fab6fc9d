#include "ornavo/goc/escaping.hpp"

#include <array>
#include <cstring>

namespace goc {
namespace {

// Extra bytes per input byte; only the five special characters have any.
constexpr std::array<unsigned char, 256> kGrowth = [] {
  std::array<unsigned char, 256> t{};
  t['&'] = 4;
  t['\''] = 4;
  t['<'] = 3;
  t['>'] = 3;
  t['"'] = 4;
  return t;
}();

std::string_view replacement(char c) noexcept {
  switch (c) {
    case '&': return "&amp;";
    case '\'': return "&#39;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return "&#34;";
  }
}

unsigned growthOf(char c) noexcept { return kGrowth[static_cast<unsigned char>(c)]; }

}  // namespace

std::size_t escapeGrowth(std::string_view text) noexcept {
  const char* p = text.data();
  const char* const end = p + text.size();
  // Four independent sums let the loads overlap.
  std::size_t a = 0, b = 0, c = 0, d = 0;
  for (; end - p >= 4; p += 4) {
    a += growthOf(p[0]);
    b += growthOf(p[1]);
    c += growthOf(p[2]);
    d += growthOf(p[3]);
  }
  for (; p != end; ++p) a += growthOf(*p);
  return a + b + c + d;
}

char* escapeTo(char* out, std::string_view text) noexcept {
  const char* run = text.data();
  const char* const end = run + text.size();
  for (const char* p = run; p != end; ++p) {
    if (growthOf(*p) == 0) continue;
    const std::size_t n = static_cast<std::size_t>(p - run);
    std::memcpy(out, run, n);
    out += n;
    const std::string_view rep = replacement(*p);
    std::memcpy(out, rep.data(), rep.size());
    out += rep.size();
    run = p + 1;
  }
  const std::size_t n = static_cast<std::size_t>(end - run);
  if (n != 0) std::memcpy(out, run, n);
  return out + n;
}

}  // namespace goc
