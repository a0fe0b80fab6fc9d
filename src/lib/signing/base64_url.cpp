/*
 * URL-safe base64 without padding, encoded 3 bytes into 4 characters at a time, and decoded
 * strictly through a 256-entry reverse table built at compile time from the alphabet.
 */
#include "src/lib/signing/base64_url.hpp"

#include <array>
#include <cstdint>

namespace signing {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Every byte not in the alphabet maps to -1, which the decoder takes as a reject.
constexpr std::array<std::int8_t, 256> makeReverse() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return table;
}

constexpr std::array<std::int8_t, 256> kReverse = makeReverse();

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
  std::string out;
  Base64UrlAppend(out, bytes);
  return out;
}

void Base64UrlAppend(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  // Unpadded length is ceil(4n/3), e.g. 5 bytes give (20+2)/3 = 7 characters.
  out.resize(start + (bytes.size() * 4 + 2) / 3);
  char* at = out.data() + start;
  auto byte = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
  };
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    *at++ = kAlphabet[n >> 18 & 63];
    *at++ = kAlphabet[n >> 12 & 63];
    *at++ = kAlphabet[n >> 6 & 63];
    *at++ = kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // One leftover byte gives two characters and two give three; the zero-filled low bits are never
  // written.
  const std::uint32_t n = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
  *at++ = kAlphabet[n >> 18 & 63];
  *at++ = kAlphabet[n >> 12 & 63];
  if (rest == 2) *at = kAlphabet[n >> 6 & 63];
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
  // No byte count encodes to 4k+1 characters, since one character carries only 6 bits.
  if (text.size() % 4 == 1) return std::nullopt;
  // Exact output size: 7 characters give 21/4 = 5 bytes.
  std::string out(text.size() * 3 / 4, '\0');
  char* at = out.data();
  std::uint32_t acc = 0;
  int bits = 0;
  for (const char c : text) {
    const std::int8_t v = kReverse[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    // Masking to 24 bits keeps the accumulator bounded; only the low bits not yet emitted matter.
    acc = (acc << 6 | static_cast<std::uint32_t>(v)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      *at++ = static_cast<char>(acc >> bits & 0xFF);
    }
  }
  // Leftover bits must be zero, otherwise two texts would decode to the same bytes.
  if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

}  // namespace signing
