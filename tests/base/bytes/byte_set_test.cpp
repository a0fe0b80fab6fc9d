/*
 * Checks a compile-time byte set built from a digit predicate: membership for all 256 byte values,
 * then the all and any queries over short texts.
 */
#include "base/bytes/byte_set.hpp"

#include <gtest/gtest.h>

namespace bytes {
namespace {

constexpr ByteSet kByteSetDigits = MakeByteSet([](unsigned char c) { return c >= '0' && c <= '9'; });

TEST(ByteSet, HoldsExactlyTheBytesItsRuleKeeps) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(In(kByteSetDigits, static_cast<char>(c)), c >= '0' && c <= '9') << c;
  }
}

// An empty text passes AllIn and fails AnyIn, and high bytes are plain non-members.
TEST(ByteSet, TellsWhetherAllOrAnyBytesOfATextBelong) {
  EXPECT_TRUE(AllIn("0123", kByteSetDigits));
  EXPECT_TRUE(AllIn("", kByteSetDigits));
  EXPECT_FALSE(AllIn("12a", kByteSetDigits));
  EXPECT_FALSE(AllIn("1\xff", kByteSetDigits));
  EXPECT_TRUE(AnyIn("ab7", kByteSetDigits));
  EXPECT_FALSE(AnyIn("", kByteSetDigits));
  EXPECT_FALSE(AnyIn("abc\x80", kByteSetDigits));
}

}  // namespace
}  // namespace bytes
