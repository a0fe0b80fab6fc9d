/*
 * Lowers UTF-8 text one code point at a time. Runs of ASCII are copied and lowered directly. A
 * multi-byte sequence is decoded, mapped through the sorted range table with a binary search, and
 * encoded again. A byte that does not start a well-formed sequence is copied unchanged.
 */
#include "src/lib/searcher/lower_case.hpp"

#include <algorithm>
#include <cstdint>

#include "src/lib/searcher/lower_case_table.hpp"

namespace searcher {
namespace {

std::uint32_t lowerCodePoint(std::uint32_t cp) {
  const auto ranges = LowerCaseRanges();
  // The ranges are sorted and do not overlap, so the range just before the first one whose First
  // exceeds cp is the only one that can hold cp.
  auto it = std::upper_bound(ranges.begin(), ranges.end(), cp,
                             [](std::uint32_t c, const LowerCaseRange& r) { return c < r.First; });
  if (it == ranges.begin()) return cp;
  --it;
  // For example, with First 10, Last 20, Stride 2 and Delta 1, cp 14 gives 15, while cp 15 falls
  // between strides and is kept as it is.
  if (cp > it->Last || (cp - it->First) % it->Stride != 0) return cp;
  // The sum is computed as signed 64-bit because Delta can be negative.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(cp) + it->Delta);
}

// Length of the well-formed UTF-8 sequence at the start of s and its code point; 0 when the
// bytes there are not one (stray continuation, overlong form, surrogate, cut short).
std::size_t decode(std::string_view s, std::uint32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  std::size_t len = 0;
  std::uint32_t min = 0;
  // The lead bytes 0xC0 and 0xC1 are left out because they can only begin overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    // Every following byte must have the form 10xxxxxx, or the sequence is rejected.
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // The minimum rejects overlong forms. For example, E0 80 80 decodes to 0, which is below 0x800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// cp is always a lowered valid code point here, so the four cases cover everything it can be.
void encode(std::uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string LowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  LowerCaseInto(text, out);
  return out;
}

void LowerCaseInto(std::string_view text, std::string& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Names are mostly ASCII: a run of it is copied whole, then lowered in place.
    std::size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
    if (end > i) {
      const std::size_t from = out.size();
      out.append(text.substr(i, end - i));
      // The loop starts at from, so only the bytes appended just now are lowered and what out
      // already held stays as it was.
      for (std::size_t k = from; k < out.size(); ++k) {
        if (out[k] >= 'A' && out[k] <= 'Z') out[k] = static_cast<char>(out[k] - 'A' + 'a');
      }
      i = end;
      continue;
    }
    std::uint32_t cp = 0;
    // Because i < text.size(), decode always has at least the lead byte to read.
    const std::size_t len = decode(text.substr(i), cp);
    if (len == 0) {
      // Only the single bad byte is copied, and decoding starts again at the next byte, so one
      // stray byte does not swallow the valid text after it.
      out += text[i];
      ++i;
      continue;
    }
    encode(lowerCodePoint(cp), out);
    i += len;
  }
}

}  // namespace searcher
