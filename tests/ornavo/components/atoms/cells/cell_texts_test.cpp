/*
 * Tests the cell atoms, each of which renders one value as a small element, and the text helpers
 * behind them: FixedDecimal for numbers at a given precision and timeText for formatted times.
 * Markup is compared as exact strings from a fresh kit per test.
 */
#include <gtest/gtest.h>
#include "ornavo/goc/fixed_decimal.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "ornavo/kit.hpp"
#include "ornavo/components/atoms/cells/cell_texts.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::atoms::cells::timeText;
using goc::Render;

// cells refers into kit, so reassigning kit in a test changes what cells renders with.
class CellTest : public testing::Test {
 protected:
  ornavo::Kit kit = ornavo::New();
  const ornavo::AtomsCellsSlots& cells = kit.Atoms.Cells;
  std::string icon(const std::string& name) { return Render(kit.Atoms.Icons.Icon->Icon(name)); }
};

// Text is HTML-escaped, and the integer cell is checked down to the most negative int64.
TEST_F(CellTest, TextAndIntegerCells) {
  EXPECT_EQ(Render(cells.TextCell->TextCell("")), "<span></span>");
  EXPECT_EQ(Render(cells.TextCell->TextCell("a<b 'c\"")), "<span>a&lt;b &#39;c&#34;</span>");
  EXPECT_EQ(Render(cells.IntegerCell->IntegerCell(-42)), "<span>-42</span>");
  EXPECT_EQ(Render(cells.IntegerCell->IntegerCell(0)), "<span>0</span>");
  EXPECT_EQ(Render(cells.IntegerCell->IntegerCell(std::numeric_limits<std::int64_t>::min())),
            "<span>-9223372036854775808</span>");
}

// Rounding works on the exact binary value, with ties to even. 2.675 is stored just below itself
// and gives 2.67, 0.125 is an exact tie and gives 0.12, and a negative value keeps its sign even
// at -0.00.
TEST_F(CellTest, DecimalCellShowsTwoCorrectlyRoundedDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  for (const auto& c :
       {Case{2.675, "2.67"}, Case{0.125, "0.12"}, Case{3, "3.00"}, Case{1234.5, "1234.50"},
        Case{-0.004, "-0.00"}, Case{-0.0, "-0.00"}, Case{1e21, "1000000000000000000000.00"}})
    EXPECT_EQ(Render(cells.DecimalCell->DecimalCell(c.value)),
              std::string("<span>") + c.text + "</span>")
        << c.value;
}

// Precision 0 rounds ties to even, 2.5 to 2 and 3.5 to 4, and a large precision shows the exact
// binary expansion of 0.1. A negative precision writes 1.5 with no padding, and NaN and the
// infinities have fixed words.
TEST(DecimalText, PrecisionAndSpecialValues) {
  struct Case {
    double value;
    std::int64_t precision;
    std::string text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& c : {Case{2.5, 0, "2"}, Case{3.5, 0, "4"}, Case{-2.5, 0, "-2"},
                        Case{0.1, 20, "0.10000000000000000555"}, Case{1.5, -1, "1.5"},
                        Case{std::nan(""), 2, "NaN"}, Case{inf, 2, "+Inf"}, Case{-inf, 0, "-Inf"}})
    EXPECT_EQ(goc::FixedDecimal(c.value, c.precision), c.text) << c.value << " " << c.precision;
  // Beyond the exact expansion of a double only zeros can follow.
  std::string tiny = goc::FixedDecimal(5e-324, 1100);
  // 5e-324 is 2 to the power -1074, whose expansion has 1074 fractional digits ending in 5, so
  // 1100 places hold the two leading characters, those digits and 26 zeros.
  EXPECT_EQ(tiny.size(), 2u + 1100u);
  EXPECT_EQ(tiny.substr(0, 4), "0.00");
  EXPECT_EQ(tiny.substr(2 + 1074), std::string(26, '0'));
  EXPECT_EQ(tiny[2 + 1073], '5');
}

// The cell shows the wall time in the offset the Instant carries, day first; In moves the same
// moment to another offset, so 23:59 UTC shows as 18:59 at minus five hours.
TEST_F(CellTest, TimeCellWritesTheZoneTheValueCarries) {
  auto cell = [&](const tempo::Instant& t) { return Render(cells.TimeCell->TimeCell(t)); };
  EXPECT_EQ(cell(tempo::Instant{}), "<span>01/01/0001 00:00</span>");
  EXPECT_EQ(cell(tempo::Instant::FromCivil(2024, 3, 5, 14, 7, 59)),
            "<span>05/03/2024 14:07</span>");
  EXPECT_EQ(cell(tempo::Instant::FromCivil(2024, 12, 31, 23, 59, 0, 0, 3600)),
            "<span>31/12/2024 23:59</span>");
  // The same moment read in another zone.
  EXPECT_EQ(cell(tempo::Instant::FromCivil(2024, 12, 31, 23, 59).In(-5 * 3600)),
            "<span>31/12/2024 18:59</span>");
  // timeText pads the year to four digits, turns %% into %, and copies an unknown directive and a
  // trailing % as they are.
  EXPECT_EQ(timeText(tempo::Instant::FromCivil(812, 7, 4, 5, 6, 7), "%Y-%m-%d %H:%M:%S %% %q%"),
            "0812-07-04 05:06:07 % %q%");
  EXPECT_EQ(Render(cells.TimeCell->H({.Value = tempo::Instant{}, .Format = ""})), "<span></span>");
}

// Rich text and JSON cells both render a link whose data-text holds the escaped value with the
// newline kept raw, and an empty value still gives the link.
TEST_F(CellTest, OpenTextLinks) {
  const std::string value = "say \"hi\" <b>\nnext & 'then'";
  const std::string escaped = "say &#34;hi&#34; &lt;b&gt;\nnext &amp; &#39;then&#39;";
  auto link = [](const std::string& text) {
    return "<a class='underline cursor-pointer' data-text='" + text +
           "' onclick='showTextIntoModal(this)'>Open text</a>";
  };
  EXPECT_EQ(Render(cells.RichTextCell->RichTextCell(value)), link(escaped));
  EXPECT_EQ(Render(cells.JsonCell->JsonCell("{\"a\": [1, 2]}")), link("{&#34;a&#34;: [1, 2]}"));
  EXPECT_EQ(Render(cells.RichTextCell->RichTextCell("")), link(""));
  EXPECT_EQ(Render(cells.JsonCell->JsonCell("")), link(""));
}

// The id argument never appears; the link shows the text, and an empty text and URL still render
// the anchor.
TEST_F(CellTest, RelationCellShowsTextNotValue) {
  EXPECT_EQ(Render(cells.RelationCell->RelationCell("12", "Rose bed", "/app/show-garden?id=12")),
            "<a href='/app/show-garden?id=12'>Rose bed</a>");
  EXPECT_EQ(Render(cells.RelationCell->RelationCell("12", "", "")), "<a href=''></a>");
}

// The helpers pick the success and warning colours, while H with no colour leaves a bare text-
// class.
TEST_F(CellTest, BooleanCell) {
  auto cell = [](const std::string& css, const std::string& svg) {
    return "<div class='h-full flex items-center'><div class='" + css + "'>" + svg + "</div></div>";
  };
  EXPECT_EQ(Render(cells.BooleanCell->BooleanCell(true)),
            cell("text-success", icon("circle-check")));
  EXPECT_EQ(Render(cells.BooleanCell->BooleanCell(false)),
            cell("text-warning", icon("circle-xmark")));
  EXPECT_EQ(Render(cells.BooleanCell->H({.Value = false})), cell("text-", icon("circle-xmark")));
  EXPECT_EQ(Render(cells.BooleanCell->H({.Value = true, .TrueColor = "green-600"})),
            cell("text-green-600", icon("circle-check")));
}

// With Debug on, each element gets a data-gxi attribute, so counting the attributes counts the
// elements; each search restarts one past the previous hit.
TEST_F(CellTest, EveryElementCarriesADebugRecordWhenAsked) {
  kit = ornavo::New({.Debug = true});
  auto count = [](const std::string& html) {
    std::size_t n = 0;
    for (auto at = html.find(" data-gxi='"); at != std::string::npos;
         at = html.find(" data-gxi='", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(Render(cells.BooleanCell->BooleanCell(true))), 3u);  // two divs and the icon
  EXPECT_EQ(count(Render(cells.TextCell->TextCell("x"))), 1u);
  EXPECT_EQ(count(Render(cells.JsonCell->JsonCell("{}"))), 1u);
}

}  // namespace
