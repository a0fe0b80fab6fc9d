/*
 * Percent-decodes and percent-encodes text. PercentDecode rejects the whole text on any incomplete
 * escape, while DecodePathLenient copies such an escape as plain characters. ParseUrlEncoded
 * splits pairs before decoding each side with PercentDecode. QueryEscape copies unreserved bytes
 * through a byte set built at compile time and escapes the rest.
 */
#include "src/lib/engine/url_encoding.hpp"

#include <algorithm>

#include "base/bytes/byte_set.hpp"
#include "base/bytes/hex_digit.hpp"

namespace engine {

namespace {

// The byte of the escape at text[i] ("%XX"), or -1 when it is not a complete escape.
int EscapeAt(std::string_view text, std::size_t i) {
  // Two characters must follow the "%": for "a%4" at i 1, the check 3 >= 3 gives -1.
  if (i + 2 >= text.size()) return -1;
  const int hi = bytes::HexDigit(text[i + 1]);
  const int lo = bytes::HexDigit(text[i + 2]);
  // The high digit counts sixteen times: "%41" gives 4*16+1 = 65.
  return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
}

constexpr bool UnreservedByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

// Looked up: a cookie value of a few hundred bytes is escaped on every token refresh.
constexpr bytes::ByteSet kUnreserved = bytes::MakeByteSet(UnreservedByte);

bool Unreserved(unsigned char c) {
  return kUnreserved[c];
}

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text, bool plusAsSpace) {
  // When there is nothing to decode, the text is copied unchanged without the byte loop.
  if (text.find('%') == std::string_view::npos &&
      (!plusAsSpace || text.find('+') == std::string_view::npos)) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      const int byte = EscapeAt(text, i);
      if (byte < 0) return std::nullopt;
      out.push_back(static_cast<char>(byte));
      // This skips the two hex digits already used.
      i += 2;
    } else if (c == '+' && plusAsSpace) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string DecodePathLenient(std::string_view text) {
  if (text.find('%') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits is copied as a plain character and decoding goes on: "%zz%41"
    // gives "%zzA".
    const int byte = text[i] == '%' ? EscapeAt(text, i) : -1;
    if (byte < 0) {
      out.push_back(text[i]);
      continue;
    }
    out.push_back(static_cast<char>(byte));
    i += 2;
  }
  return out;
}

bool ParseUrlEncoded(std::string_view raw, Values& out) {
  bool wellFormed = true;
  while (!raw.empty()) {
    const std::size_t amp = raw.find('&');
    const std::string_view pair = raw.substr(0, amp);
    raw = amp == std::string_view::npos ? std::string_view() : raw.substr(amp + 1);
    // Empty pairs, from "&&" or a trailing "&", are skipped without marking the text malformed.
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
    auto decodedKey = PercentDecode(key, true);
    auto decodedValue = PercentDecode(value, true);
    // A bad pair is dropped but parsing continues, so the pairs after it still reach out.
    if (!decodedKey || !decodedValue) {
      wellFormed = false;
      continue;
    }
    out.Add(std::move(*decodedKey), std::move(*decodedValue));
  }
  return wellFormed;
}

std::string QueryEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Most values (tokens, identifiers) need no escape: their clean start is copied whole.
  const auto plain = std::find_if_not(text.begin(), text.end(), [](char ch) {
    return Unreserved(static_cast<unsigned char>(ch));
  });
  // The run of unreserved bytes before the first byte that needs escaping is copied in one step.
  std::string out(text.begin(), plain);
  if (plain == text.end()) return out;
  // 16 is room for a few escapes; the string grows further if it needs to.
  out.reserve(text.size() + 16);
  for (const char ch : text.substr(static_cast<std::size_t>(plain - text.begin()))) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // The high nibble comes first, then the low one: "/" (47) becomes "%2F".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

}  // namespace engine
