#include "ornavo/goc/escaping.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// Whether any of the 16 bytes in v needs escaping (zero bytes never do).
[[gnu::always_inline]] inline bool anySpecialIn(__m128i v) noexcept {
  const __m128i hit = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\''))),
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')),
                                _mm_cmpeq_epi8(v, _mm_set1_epi8('>'))),
                   _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
  return _mm_movemask_epi8(hit) != 0;
}
#endif

// Whether any of the 16 bytes at p needs escaping.
bool anySpecial16(const char* p) noexcept {
#ifdef __SSE2__
  return anySpecialIn(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
#else
  for (int i = 0; i < 16; ++i)
    if (growthOf(p[i]) != 0) return true;
  return false;
#endif
}

#ifdef __SSE2__
// Two loads of n bytes each (n = 4 or 8) that together cover [p, end) without reading outside
// it; a byte seen twice changes nothing.
template <int N>
__m128i coverShort(const char* p, const char* end) noexcept {
  std::uint64_t a = 0, b = 0;
  std::memcpy(&a, p, N);
  std::memcpy(&b, end - N, N);
  return _mm_set_epi64x(static_cast<long long>(b), static_cast<long long>(a));
}
#endif

// Whether any byte of text needs escaping. Nearly every text is clean, and most are short, so
// this check comes first and the bytes are counted only for a text that has something.
bool anySpecial(std::string_view text) noexcept {
  const char* p = text.data();
  const char* const end = p + text.size();
#ifdef __SSE2__
  if (text.size() >= 16) {
    for (; end - p > 16; p += 16)
      if (anySpecial16(p)) return true;
    return anySpecial16(end - 16);
  }
  // Padding bytes are zero, never special.
  if (text.size() >= 8) return anySpecialIn(coverShort<8>(p, end));
  if (text.size() >= 4) return anySpecialIn(coverShort<4>(p, end));
#endif
  for (; p != end; ++p)
    if (growthOf(*p) != 0) return true;
  return false;
}

}  // namespace

std::size_t escapeGrowth(std::string_view text) noexcept {
  if (!anySpecial(text)) return 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  // Most texts hold nothing to escape: sixteen bytes at a time are passed over at once.
  std::size_t a = 0, b = 0, c = 0, d = 0;
  for (; end - p >= 16; p += 16) {
    if (!anySpecial16(p)) continue;
    for (int i = 0; i < 16; i += 4) {
      a += growthOf(p[i]);
      b += growthOf(p[i + 1]);
      c += growthOf(p[i + 2]);
      d += growthOf(p[i + 3]);
    }
  }
  // Four independent sums let the loads overlap.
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
  // Copies the clean run before p and the replacement of the byte at p.
  const auto replace = [&](const char* p) {
    const std::size_t n = static_cast<std::size_t>(p - run);
    std::memcpy(out, run, n);
    out += n;
    const std::string_view rep = replacement(*p);
    std::memcpy(out, rep.data(), rep.size());
    out += rep.size();
    run = p + 1;
  };
  const char* p = run;
  // Clean blocks of sixteen bytes are passed over at once; a block with something to escape,
  // and the tail, byte by byte.
  while (end - p >= 16) {
    if (!anySpecial16(p)) {
      p += 16;
      continue;
    }
    for (const char* stop = p + 16; p != stop; ++p)
      if (growthOf(*p) != 0) replace(p);
  }
  for (; p != end; ++p)
    if (growthOf(*p) != 0) replace(p);
  const std::size_t n = static_cast<std::size_t>(end - run);
  if (n != 0) std::memcpy(out, run, n);
  return out + n;
}

}  // namespace goc
