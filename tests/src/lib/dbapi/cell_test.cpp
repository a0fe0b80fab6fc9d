/*
 * Tests ScanCell, which converts one database cell into a typed target and returns null on success
 * or an error. The text, integer and null helpers build cells with a default declared column type.
 * Times are read only from columns declared DATETIME (in any case), TIMESTAMP or DATE: from text
 * in several forms, or from integers as seconds or milliseconds. NULL scans only into targets that
 * can hold it. Integers convert to strings, doubles and booleans, where 1 is accepted and 2
 * refused.
 */
#include "src/lib/dbapi/cell.hpp"

#include <gtest/gtest.h>

namespace {

using dbapi::Cell;

Cell text(std::string_view t, std::string_view decl = "TEXT") {
  return Cell{Cell::Storage::Text, 0, 0, t, decl};
}
Cell integer(std::int64_t v, std::string_view decl = "INTEGER") {
  return Cell{Cell::Storage::Integer, v, 0, {}, decl};
}
Cell null(std::string_view decl = "TEXT") {
  return Cell{Cell::Storage::Null, 0, 0, {}, decl};
}

TEST(CellTest, StoredTimesReadInTheirForms) {
  struct Case {
    Cell cell;
    std::string want;  // RFC 3339 of the value read; "unset" for the zero time
    bool valid;
  };
  const std::vector<Case> cases{
      {text("2024-03-01 14:05:09.5+01:00", "DATETIME"), "2024-03-01T14:05:09.5+01:00", true},
      {text("2024-03-01T14:05:09Z", "datetime"), "2024-03-01T14:05:09Z", true},
      {text("2024-03-01 14:05", "TIMESTAMP"), "2024-03-01T14:05:00Z", true},
      {text("2024-03-01", "DATE"), "2024-03-01T00:00:00Z", true},
      {text("0001-01-01 00:00:00+00:00", "DATETIME"), "unset", true},
      {text("yesterday", "DATETIME"), "unset", true},
      {integer(1709301909, "DATETIME"), "2024-03-01T14:05:09Z", true},
      {integer(1709301909500, "DATETIME"), "2024-03-01T14:05:09.5Z", true},
      {null("DATETIME"), "unset", false},
      {null("TEXT"), "unset", false},
  };
  for (const auto& c : cases) {
    dbapi::NullTime t;
    ASSERT_EQ(dbapi::ScanCell(c.cell, 0, &t), nullptr) << c.want;
    EXPECT_EQ(t.Valid, c.valid) << c.want;
    // The zero time is shown as "unset"; any other time as RFC 3339 with its fraction's trailing
    // zeros trimmed.
    EXPECT_EQ(t.Time.IsZero() ? "unset" : t.Time.FormatRFC3339Nano(), c.want);
  }
}

TEST(CellTest, TimesOnlyFromTimeColumns) {
  dbapi::NullTime t;
  EXPECT_NE(dbapi::ScanCell(text("2024-03-01", "TEXT"), 2, &t), nullptr);
  // "DATETIME NOT NULL" is refused: the declared type must be a time type exactly, not merely
  // contain one.
  EXPECT_NE(dbapi::ScanCell(text("2024-03-01", "DATETIME NOT NULL"), 2, &t), nullptr);
  EXPECT_NE(dbapi::ScanCell(text("2024-03-01", ""), 2, &t), nullptr);
}

TEST(CellTest, NullOnlyWhereTheTargetCanHoldIt) {
  std::string s;
  std::int64_t i = 0;
  double d = 0;
  bool b = false;
  dbapi::Blob blob{"x"};
  dbapi::NullString ns{"x", true};
  const auto err = dbapi::ScanCell(null(), 3, &s);
  ASSERT_NE(err, nullptr);
  // The error names the column index passed in, here 3.
  EXPECT_EQ(err->Error(),
            "sql: Scan error on column index 3: converting NULL to string is unsupported");
  EXPECT_NE(dbapi::ScanCell(null(), 0, &i), nullptr);
  EXPECT_NE(dbapi::ScanCell(null(), 0, &d), nullptr);
  EXPECT_NE(dbapi::ScanCell(null(), 0, &b), nullptr);
  // A Blob takes NULL as empty bytes, replacing its "x".
  EXPECT_EQ(dbapi::ScanCell(null(), 0, &blob), nullptr);
  EXPECT_EQ(blob.Bytes, "");
  // A NullString takes NULL by setting Valid to false.
  EXPECT_EQ(dbapi::ScanCell(null(), 0, &ns), nullptr);
  EXPECT_FALSE(ns.Valid);
}

TEST(CellTest, ValuesConvertBetweenStorageKinds) {
  std::string s;
  ASSERT_EQ(dbapi::ScanCell(integer(17), 0, &s), nullptr);
  EXPECT_EQ(s, "17");
  dbapi::NullString ns;
  ASSERT_EQ(dbapi::ScanCell(integer(12), 0, &ns), nullptr);
  EXPECT_TRUE(ns.Valid);
  EXPECT_EQ(ns.String, "12");
  bool b = false;
  ASSERT_EQ(dbapi::ScanCell(integer(1), 0, &b), nullptr);
  EXPECT_TRUE(b);
  // Only 1 is accepted as true here; 2 is refused.
  EXPECT_NE(dbapi::ScanCell(integer(2), 0, &b), nullptr);
  double d = 0;
  ASSERT_EQ(dbapi::ScanCell(integer(3), 0, &d), nullptr);
  EXPECT_EQ(d, 3.0);
  std::int64_t i = 0;
  // Text must be a whole integer: "12a" fails and "-12" reads as -12.
  EXPECT_NE(dbapi::ScanCell(text("12a"), 0, &i), nullptr);
  ASSERT_EQ(dbapi::ScanCell(text("-12"), 0, &i), nullptr);
  EXPECT_EQ(i, -12);
}

}  // namespace
