/*
 * Checks the JSON writer's output text. Strings go through str, which writes one string value and
 * takes the result; numbers go through FormatNumber, and other values go through the writer's own
 * calls. Take returns everything written so far, so the mixed-value test builds one
 * comma-separated text with Punct.
 */
#include "src/lib/jsoner/json_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "src/lib/jsoner/encode_error.hpp"

namespace {

std::string str(std::string_view s) {
  jsoner::JsonWriter w;
  w.String(s);
  return w.Take();
}

TEST(JsonWriter, EscapesTextsSafelyForHtml) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"Rose", R"("Rose")"},
      {"a<b", R"("a\u003cb")"},
      {"<b>&</b>", R"("\u003cb\u003e\u0026\u003c/b\u003e")"},
      {"q\"b\\", R"("q\"b\\")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f/", "\"\x7f/\""},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb1",
       "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb1\""},
      {"a\xe2\x80\xa8z\xe2\x80\xa9", R"("a\u2028z\u2029")"},
  };
  for (const Case& c : cases) EXPECT_EQ(str(c.in), c.want) << c.in;
}

TEST(JsonWriter, WritesEachBadUtf8ByteAsReplacement) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"a\xffz", R"("a\ufffdz")"},
      {"\xc3", R"("\ufffd")"},                                // cut two-byte sequence
      {"\xe2\x82", R"("\ufffd\ufffd")"},                      // cut three-byte sequence
      {"\xc0\x80", R"("\ufffd\ufffd")"},                      // overlong
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // surrogate
      {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // beyond U+10FFFF
      {"\x80ok", R"("\ufffdok")"},
  };
  for (const Case& c : cases) EXPECT_EQ(str(c.in), c.want);
}

TEST(JsonWriter, WritesShortestNumbers) {
  struct Case {
    double in;
    const char* want;
  };
  // Digits are the shortest that read back to the same double. They are written plainly from 1e-6
  // up to 1e20 and with a signed exponent outside that range: 1e21 gives "1e+21" and 1e-7 gives
  // "1e-7". 9007199254740993.0 is already 9007199254740992 as a double, and 123456789012345678.0
  // keeps 17 significant digits padded with zeros.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {3, "3"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1.5e300, "1.5e+300"},
      {1e-6, "0.000001"},
      {1e-7, "1e-7"},
      {-1.25e-8, "-1.25e-8"},
      {5e-324, "5e-324"},
      {9007199254740993.0, "9007199254740992"},
      {123456789012345678.0, "123456789012345680"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(jsoner::FormatNumber(c.in), c.want) << c.want;
}

TEST(JsonWriter, RefusesNumbersThatAreNotFinite) {
  jsoner::JsonWriter w;
  EXPECT_THROW(w.Double(std::nan("")), jsoner::EncodeError);
  EXPECT_THROW(w.Double(std::numeric_limits<double>::infinity()), jsoner::EncodeError);
  try {
    w.Double(-std::numeric_limits<double>::infinity());
  } catch (const jsoner::EncodeError& e) {
    EXPECT_STREQ(e.what(), "json: unsupported value: -Inf");
  }
}

TEST(JsonWriter, WritesIntegersWholeAndTimesInRfc3339) {
  jsoner::JsonWriter w;
  w.Int(std::numeric_limits<std::int64_t>::min());
  w.Punct(',');
  w.Uint(std::numeric_limits<std::uint64_t>::max());
  w.Punct(',');
  w.Time(tempo::Instant());
  w.Punct(',');
  // A nanosecond part of 500'000'000 is written as ".5" with trailing zeros cut, and the
  // 3600-second offset as "+01:00". The default Instant is written as year 1 in UTC, and year
  // 10000 throws.
  w.Time(tempo::Instant::FromCivil(2025, 3, 1, 10, 20, 30, 500'000'000, 3600));
  EXPECT_EQ(w.Take(), R"(-9223372036854775808,18446744073709551615,"0001-01-01T00:00:00Z",)"
                      R"("2025-03-01T10:20:30.5+01:00")");
  EXPECT_THROW(w.Time(tempo::Instant::FromCivil(10000, 1, 1)), jsoner::EncodeError);
}

TEST(JsonWriter, CompactsRawJsonAndEscapesInsideItsStrings) {
  const auto raw = [](std::string_view in) {
    jsoner::JsonWriter w;
    w.Raw(in);
    return w.Take();
  };
  // Empty input gives null. Whitespace outside strings is dropped, while text inside strings and
  // number spelling such as 2.50 stay. Malformed JSON, or a second value after the first, throws.
  EXPECT_EQ(raw(""), "null");
  EXPECT_EQ(raw(" { \"a\" : [1, 2.50, \"x y\"],\n\t\"b\":null } "),
            R"({"a":[1,2.50,"x y"],"b":null})");
  EXPECT_EQ(raw(R"({"n":"<b>&\" </b>"})"), R"({"n":"\u003cb\u003e\u0026\" \u003c/b\u003e"})");
  EXPECT_EQ(raw("\"\xe2\x80\xa8\""), R"("\u2028")");
  EXPECT_THROW(raw("{\"a\":}"), jsoner::EncodeError);
  EXPECT_THROW(raw("[1] [2]"), jsoner::EncodeError);
}

}  // namespace
