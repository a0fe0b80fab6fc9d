/*
 * Checks that HexDigit reads digits and the letters a to f in either case as 0 to 15, at compile
 * time, and gives a negative value for every other byte.
 */
#include "base/bytes/hex_digit.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HexDigit, ReadsEitherCaseAndRefusesEverythingElse) {
  static_assert(bytes::HexDigit('0') == 0 && bytes::HexDigit('9') == 9);
  static_assert(bytes::HexDigit('a') == 10 && bytes::HexDigit('F') == 15);
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    EXPECT_EQ(bytes::HexDigit(c) >= 0, hex) << b;
  }
}

}  // namespace
