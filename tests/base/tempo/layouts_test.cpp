/*
 * Tests the time layouts: formatting an Instant for display, for form inputs and for SQL storage,
 * and the three parsers, each of which returns a Parsed with Ok(), Value and Error.
 */
#include "base/tempo/layouts.hpp"

#include <gtest/gtest.h>

namespace {

using tempo::Instant;

// One hour east of UTC, in seconds, passed as the last FromCivil argument.
constexpr std::int32_t kPlusOne = 3600;

// Display is day first and stops at the minute; the form value drops the fraction and the offset;
// the SQL form keeps a trimmed fraction, here .5, together with the offset, and omits the fraction
// when it is zero.
TEST(Layouts, FormatsTheShownFormAndStoredForms) {
  const Instant t = Instant::FromCivil(2024, 3, 1, 14, 5, 9, 500'000'000, kPlusOne);
  EXPECT_EQ(tempo::FormatDisplay(t), "01/03/2024 14:05");
  EXPECT_EQ(tempo::FormatFormValue(t), "2024-03-01T14:05:09");
  EXPECT_EQ(tempo::FormatSql(t), "2024-03-01 14:05:09.5+01:00");
  EXPECT_EQ(tempo::FormatDisplay(Instant()), "01/01/0001 00:00");
  EXPECT_EQ(tempo::FormatFormValue(Instant()), "0001-01-01T00:00:00");
  EXPECT_EQ(tempo::FormatSql(Instant()), "0001-01-01 00:00:00+00:00");
}

TEST(Layouts, ParsesRFC3339Strictly) {
  struct Case {
    const char* text;
    Instant want;
  };
  const Case ok[] = {
      {"2025-03-01T10:20:30.5+01:00",
       Instant::FromCivil(2025, 3, 1, 10, 20, 30, 500'000'000, kPlusOne)},
      {"2025-03-02T08:00:00Z", Instant::FromCivil(2025, 3, 2, 8, 0, 0)},
      {"2024-02-29T23:59:59.123456789-05:30",
       Instant::FromCivil(2024, 2, 29, 23, 59, 59, 123'456'789, -(5 * 3600 + 30 * 60))},
  };
  for (const Case& c : ok) {
    const tempo::Parsed p = tempo::ParseRFC3339(c.text);
    ASSERT_TRUE(p.Ok()) << c.text << ": " << p.Error;
    EXPECT_TRUE(p.Value.Identical(c.want)) << c.text;
  }
  // Each bad text lacks a part, has an out-of-range field, uses a blank instead of T, carries
  // trailing text or has an unpadded hour; 2023-02-29 fails because 2023 is not a leap year.
  for (const char* bad :
       {"", "2025-03-01", "2025-03-01T10:20:30", "2025-03-01 10:20:30Z", "2025-13-01T10:20:30Z",
        "2023-02-29T10:20:30Z", "2025-03-01T24:00:00Z", "2025-03-01T10:20:30.Z",
        "2025-03-01T10:20:30Zx", "2025-03-01T1:20:30Z"}) {
    EXPECT_FALSE(tempo::ParseRFC3339(bad).Ok()) << bad;
  }
  // The error names the input, the layout and the part that was missing, here the empty remainder
  // where "T" was expected.
  EXPECT_EQ(tempo::ParseRFC3339("2025-03-01").Error,
            "parsing time \"2025-03-01\" as \"2006-01-02T15:04:05Z07:00\": cannot parse \"\" as "
            "\"T\"");
}

// Accepts only local date-times with optional seconds and fraction, read as UTC; a one-digit hour
// passes only when seconds follow, and a zone suffix or an impossible date fails.
TEST(Layouts, ParsesFormValuesByLengthAsUtc) {
  struct Case {
    const char* text;
    bool ok;
    Instant want;
  };
  const Case cases[] = {
      {"2024-03-05T07:30", true, Instant::FromCivil(2024, 3, 5, 7, 30)},
      {"2024-03-05T07:30:15", true, Instant::FromCivil(2024, 3, 5, 7, 30, 15)},
      {"2024-03-05T7:30:15", true, Instant::FromCivil(2024, 3, 5, 7, 30, 15)},
      {"2024-03-05T07:30:15.25", true, Instant::FromCivil(2024, 3, 5, 7, 30, 15, 250'000'000)},
      {"2024-03-05T7:30", false, {}},
      {"2024-03-05", false, {}},
      {"2024-03-05T07:30:15Z", false, {}},
      {"2024-02-30T07:30", false, {}},
  };
  for (const Case& c : cases) {
    const tempo::Parsed p = tempo::ParseFormDateTime(c.text);
    EXPECT_EQ(p.Ok(), c.ok) << c.text << ": " << p.Error;
    if (c.ok) {
      EXPECT_TRUE(p.Value.Identical(c.want)) << c.text;
    }
  }
}

// Each text in the table is accepted, with or without fraction, offset, seconds or time of day. A
// text without an offset is read as UTC, and year one at offset zero is the zero Instant.
TEST(Layouts, ParsesStoredFormsInOrder) {
  struct Case {
    const char* text;
    Instant want;
  };
  const Case cases[] = {
      {"2024-03-01 14:05:09.5+01:00",
       Instant::FromCivil(2024, 3, 1, 14, 5, 9, 500'000'000, kPlusOne)},
      {"2024-03-01T14:05:09+01:00", Instant::FromCivil(2024, 3, 1, 14, 5, 9, 0, kPlusOne)},
      {"2024-03-01 14:05:09.25", Instant::FromCivil(2024, 3, 1, 14, 5, 9, 250'000'000)},
      {"2024-03-01T14:05:09Z", Instant::FromCivil(2024, 3, 1, 14, 5, 9)},
      {"2024-03-01 14:05", Instant::FromCivil(2024, 3, 1, 14, 5)},
      {"2024-03-01T14:05", Instant::FromCivil(2024, 3, 1, 14, 5)},
      {"2024-03-01", Instant::FromCivil(2024, 3, 1)},
      {"0001-01-01 00:00:00+00:00", Instant()},
  };
  for (const Case& c : cases) {
    const tempo::Parsed p = tempo::ParseSql(c.text);
    ASSERT_TRUE(p.Ok()) << c.text << ": " << p.Error;
    EXPECT_TRUE(p.Value.Identical(c.want)) << c.text;
  }
  EXPECT_TRUE(tempo::ParseSql("0001-01-01 00:00:00+00:00").Value.IsZero());
  EXPECT_FALSE(tempo::ParseSql("yesterday").Ok());
  EXPECT_FALSE(tempo::ParseSql("").Ok());
}

}  // namespace
