#include "src/lib/searcher/lower_case.hpp"

#include <gtest/gtest.h>

#include <string>

#include "src/lib/searcher/lower_case_table.hpp"

TEST(LowerCaseTest, FoldsEveryScriptByItsSimpleMapping) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"Big TOMATO 42!", "big tomato 42!"},
      {"Érable", "érable"},
      {"ÀÉÎÕÜ Ÿ Œ", "àéîõü ÿ œ"},
      {"ĀĂĄ", "āăą"},      // upper and lower case alternate
      {"ΣΟΦΙΑ", "σοφια"},  // no final-sigma rule: one code point at a time
      {"МОСКВА", "москва"},
      {"İ", "i"},  // two bytes fold to one
      {"ẞ", "ß"},
      {"Ⅻ", "ⅻ"},                                // letter-like numbers
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},  // U+10400 DESERET, four bytes
      {"ß ǅ", "ß ǆ"},                            // title case maps too
      {"中文", "中文"},
      {"AbÉcD\200EfΣG", "abécd\200efσg"},  // runs of ASCII between other bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(searcher::LowerCase(c.in), c.out) << c.in;
    // Added to what the text held, which stays as it was.
    std::string joined = "KEPT ";
    searcher::LowerCaseInto(c.in, joined);
    EXPECT_EQ(joined, "KEPT " + c.out) << c.in;
  }
}

TEST(LowerCaseTest, KeepsBytesThatAreNotUtf8) {
  const std::string cases[] = {
      "A\x80Z",            // stray continuation byte
      "\xC3",              // cut short
      "\xC0\xC1",          // overlong lead bytes
      "\xED\xA0\x80",      // surrogate
      "\xF5\x80\x80\x80",  // beyond U+10FFFF
  };
  for (const auto& in : cases) {
    std::string expected = in;
    for (char& ch : expected) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    EXPECT_EQ(searcher::LowerCase(in), expected);
  }
}

TEST(LowerCaseTest, TheTableIsSortedAndDisjoint) {
  const auto ranges = searcher::LowerCaseRanges();
  ASSERT_FALSE(ranges.empty());
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_LE(ranges[i].First, ranges[i].Last);
    EXPECT_GE(ranges[i].Stride, 1u);
    if (i > 0) {
      EXPECT_GT(ranges[i].First, ranges[i - 1].Last) << i;
    }
  }
}
