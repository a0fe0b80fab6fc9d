/*
 * Checks unpadded URL-safe base64 encoding and strict decoding: known vectors both ways, round
 * trips at every length up to 300 bytes, and refusal of padding, standard-alphabet characters,
 * whitespace, impossible lengths and non-zero leftover bits.
 */
#include "src/lib/signing/base64_url.hpp"

#include <gtest/gtest.h>

namespace signing {
namespace {

TEST(Base64Url, EncodesKnownVectorsWithoutPadding) {
  // "\xfb\xff" encodes to "-_8", which shows '-' and '_' in place of '+' and '/'.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64UrlEncode(bytes), text);
    EXPECT_EQ(Base64UrlDecode(text), bytes) << text;
  }
}

TEST(Base64Url, RoundTripsEveryByteAtEveryLength) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) {
    // 37 is odd, so i*37 % 256 visits all 256 byte values once in the first 256 steps; the lengths
    // 1..300 cover every remainder mod 3.
    bytes += static_cast<char>(i * 37 % 256);
    EXPECT_EQ(Base64UrlDecode(Base64UrlEncode(bytes)), bytes);
  }
}

TEST(Base64Url, RefusesAnythingButTheCanonicalForm) {
  // "Zh" decodes one byte from 12 bits, and the low 4 bits of 'h' (value 33) are not zero, so it
  // is refused.
  for (const char* text : {"Zg==", "Zm9v=", "Zm+v", "Zm/v", "Zm9 v", "Z", "Zh", "Zm9", "Zm8\n"}) {
    EXPECT_EQ(Base64UrlDecode(text), std::nullopt) << text;
  }
  EXPECT_EQ(Base64UrlDecode("Zm9"), std::nullopt);  // low bits of the last digit set
  EXPECT_EQ(Base64UrlDecode("Zm8"), "fo");
}

}  // namespace
}  // namespace signing
