/*
 * Checks the engine's percent-decoding and query escaping, and its cookie header parsing and
 * Set-Cookie formatting, on valid and broken input.
 */
#include "src/lib/engine/url_encoding.hpp"

#include <gtest/gtest.h>

#include "src/lib/engine/cookies.hpp"

namespace {

TEST(UrlEncoding, PercentDecodeRejectsBrokenEscapes) {
  // The second argument decides whether '+' becomes a space: true decodes it, false keeps it as it
  // is.
  EXPECT_EQ(engine::PercentDecode("a%20b+c", true), std::optional<std::string>("a b c"));
  EXPECT_EQ(engine::PercentDecode("a+b", false), std::optional<std::string>("a+b"));
  for (const char* bad : {"%", "%2", "%zz", "a%g0"}) {
    EXPECT_FALSE(engine::PercentDecode(bad, true).has_value()) << bad;
  }
  // The lenient path decoder decodes good escapes and keeps broken ones such as %zz and a trailing
  // % as literal text instead of failing.
  EXPECT_EQ(engine::DecodePathLenient("/a%2fb%zz%"), "/a/b%zz%");
}

TEST(UrlEncoding, QueryEscapeRoundTrips) {
  const std::string text = "a b&c=d/é~";
  EXPECT_EQ(engine::QueryEscape(text), "a+b%26c%3Dd%2F%C3%A9~");
  EXPECT_EQ(engine::PercentDecode(engine::QueryEscape(text), true),
            std::optional<std::string>(text));
}

TEST(Cookies, HeaderParserSkipsInvalidPairs) {
  const auto pairs =
      engine::ParseCookieHeader(" a=1;;b=\"two\"; bad name=x; c=\x01; =v; d; e=x=y ");
  EXPECT_EQ(pairs,
            (std::vector<engine::CookiePair>{{"a", "1"}, {"b", "two"}, {"d", ""}, {"e", "x=y"}}));
}

TEST(Cookies, InvalidNamesWriteNothing) {
  engine::CookieSpec cookie;
  cookie.name = "bad;name";
  EXPECT_FALSE(engine::FormatSetCookie(cookie).has_value());
}

}  // namespace
