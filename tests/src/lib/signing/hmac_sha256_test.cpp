/*
 * Checks HmacSha256 against published test vectors: a short key, a key longer than the block, and
 * an empty key with an empty message. Also checks that ConstantTimeEquals compares whole byte
 * strings, including length differences and embedded NUL bytes.
 */
#include "src/lib/signing/hmac_sha256.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace signing {
namespace {

std::string hex(const std::string& bytes) {
  std::string out;
  // Two hex digits plus the terminating NUL that snprintf writes.
  char buf[3];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02x", c);
    out += buf;
  }
  return out;
}

TEST(HmacSha256, MatchesPublishedVectors) {
  EXPECT_EQ(hex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A 131-byte key is longer than SHA-256's 64-byte block, so HMAC hashes the key first.
  EXPECT_EQ(hex(HmacSha256(std::string(131, '\xaa'),
                           "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  EXPECT_EQ(hex(HmacSha256("", "")),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(ConstantTimeEquals, ComparesWholeByteSequences) {
  struct Case {
    std::string a, b;
    bool equal;
  };
  const Case cases[] = {
      {"", "", true},
      {"secret", "secret", true},
      {"secret", "secreT", false},
      {"secret", "secret ", false},
      {"secret", "", false},
      {std::string("a\0b", 3), std::string("a\0c", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ConstantTimeEquals(c.a, c.b), c.equal) << c.a << "|" << c.b;
}

}  // namespace
}  // namespace signing
