/*
 * Checks that SessionCodec turns SessionData into a cookie value and back under a key and a name.
 * Encode gives a Value or an Err, and Decode gives Data or an Err. In the cases tried, a refused
 * value leaves Data empty. The tests cover round trips, tampering with any single byte, a wrong
 * key or name, the age limit, malformed shapes and the length limit on both sides.
 */
#include "src/lib/flash/session_codec.hpp"

#include <gtest/gtest.h>

namespace flash {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;

// The second value is built with an explicit length so its embedded NUL survives. With its '|' and
// '.' bytes, it checks that values are not split on those separators. An empty flash and a flash
// with two '|' must also come back unchanged and in order.
const SessionData kData{.Values = {{"a", "1"}, {"k:3", std::string("v\0|.", 4)}},
                        .Flashes = {"success|New garden created", "", "failure|x|y"}};

TEST(SessionCodec, RoundTripsValuesAndFlashesInOrder) {
  const SessionCodec codec("key", "session");
  const auto encoded = codec.Encode(kData, kNow);
  ASSERT_EQ(encoded.Err, nullptr);
  // Every byte of the encoded value must be a base64url character or the '.' separator.
  EXPECT_EQ(encoded.Value.find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_."),
            std::string::npos);
  const auto decoded = codec.Decode(encoded.Value, kNow);
  ASSERT_EQ(decoded.Err, nullptr);
  EXPECT_EQ(decoded.Data, kData);
  EXPECT_EQ(codec.Decode(codec.Encode({}, kNow).Value, kNow).Data, SessionData{});
}

TEST(SessionCodec, RefusesAValueAlteredInAnyByte) {
  const SessionCodec codec("key", "session");
  const std::string value = codec.Encode(kData, kNow).Value;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string altered = value;
    // Each byte is swapped for one it surely differs from: 'A' becomes 'B', and anything else
    // becomes 'A'.
    altered[i] = altered[i] == 'A' ? 'B' : 'A';
    const auto decoded = codec.Decode(altered, kNow);
    ASSERT_NE(decoded.Err, nullptr) << i;
    EXPECT_EQ(decoded.Data, SessionData{});
  }
}

TEST(SessionCodec, RefusesOtherKeysNamesAgesAndShapes) {
  const SessionCodec codec("key", "session");
  const std::string value = codec.Encode(kData, kNow).Value;
  EXPECT_NE(SessionCodec("other", "session").Decode(value, kNow).Err, nullptr);
  EXPECT_NE(SessionCodec("key", "jwt").Decode(value, kNow).Err, nullptr);
  // The age limit is inclusive: a value exactly kMaxAgeSeconds old still decodes, and one second
  // more is refused.
  EXPECT_EQ(codec.Decode(value, kNow + SessionCodec::kMaxAgeSeconds).Err, nullptr);
  EXPECT_NE(codec.Decode(value, kNow + SessionCodec::kMaxAgeSeconds + 1).Err, nullptr);
  // Empty input, empty parts, other numbers of dot-separated parts and an extra leading or
  // trailing dot are all refused.
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "..", "a.b.c", "a.b.c.d", value + ".", "." + value}) {
    EXPECT_NE(codec.Decode(bad, kNow).Err, nullptr) << bad;
  }
  // Length is checked on decode too: one byte over kMaxLength is refused.
  EXPECT_NE(codec.Decode(std::string(SessionCodec::kMaxLength + 1, 'A'), kNow).Err, nullptr);
}

TEST(SessionCodec, RefusesToEncodeMoreThanTheCookieLimit) {
  const SessionCodec codec("key", "session");
  // A single 4000-byte flash is enough to push the encoded value over the limit, so Encode gives
  // an empty Value together with the error.
  SessionData big{.Values = {}, .Flashes = {std::string(4000, 'x')}};
  const auto encoded = codec.Encode(big, kNow);
  EXPECT_EQ(encoded.Value, "");
  ASSERT_NE(encoded.Err, nullptr);
  EXPECT_EQ(encoded.Err->Error(), "session cookie: the encoded value is too long");
}

}  // namespace
}  // namespace flash
