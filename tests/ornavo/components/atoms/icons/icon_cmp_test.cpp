/*
 * Tests the icon atom and the icon tables behind it. Lookup through icon() tries the built-in
 * table first and falls back to faIcon's table. Icon and H wrap the found SVG in a span whose
 * height and width classes come from the size. Unknown names make Icon throw a KitPanic, while
 * icon() and faIcon return an empty view. A separate test walks faIconTable entry by entry to pin
 * its count, the shape of each name and SVG, the allowed widths and the total size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "ornavo/kit.hpp"
#include "ornavo/components/atoms/icons/fa_icon.hpp"
#include "ornavo/components/atoms/icons/fa_icon_table.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::atoms::icons::builtinIcon;
using components::atoms::icons::faIcon;
using components::atoms::icons::faIconTable;
using goc::Render;
using testing::StrEq;
using testing::ThrowsMessage;

// The icons reference points into kit, so kit must be declared first, since members are
// initialised in declaration order.
class IconTest : public testing::Test {
 protected:
  ornavo::Kit kit = ornavo::New();
  const components::atoms::icons::IconCmp& icons = *kit.Atoms.Icons.Icon;
};

// Builds the expected wrapper: the CSS classes on a span around the SVG text, inserted raw rather
// than escaped.
std::string inSpan(std::string_view css, std::string_view svg) {
  return "<span class='" + std::string(css) + "'>" + std::string(svg) + "</span>";
}

TEST_F(IconTest, EyeIsTheRegularStyleInADefaultSizedSpan) {
  std::string_view eye = icons.icon("eye");
  EXPECT_EQ(Render(icons.Icon("eye")), inSpan("h-4 w-4 inline-flex items-center", eye));
  // The built-in eye is a different SVG from the table's eye, yet the table still has a non-empty
  // eye; lookup never reaches it.
  EXPECT_NE(eye, faIcon("eye"));
  EXPECT_FALSE(faIcon("eye").empty());
  EXPECT_THAT(std::string(eye),
              testing::StartsWith("<svg aria-hidden=\"true\" focusable=\"false\" "
                                  "data-prefix=\"far\" data-icon=\"eye\" "
                                  "class=\"svg-inline--fa fa-eye\" role=\"img\" "));
  EXPECT_THAT(std::string(eye), testing::HasSubstr("viewBox=\"0 0 576 512\""));
}

TEST_F(IconTest, SizeSetsBothDimensions) {
  // A Size of "6" fills both the h- and the w- class, so h-6 w-6 replaces the default h-4 w-4.
  EXPECT_EQ(Render(icons.H({.Name = "user", .Size = "6"})),
            inSpan("h-6 w-6 inline-flex items-center", faIcon("user")));
}

TEST_F(IconTest, HomeIsBuiltInOnly) {
  EXPECT_EQ(Render(icons.Icon("home")),
            inSpan("h-4 w-4 inline-flex items-center", builtinIcon("home")));
  // "home" exists only as a built-in. It holds exactly the table's "house" SVG, while the table
  // itself has no "home".
  EXPECT_EQ(faIcon("home"), "");
  EXPECT_NE(faIcon("house"), "");
  EXPECT_EQ(builtinIcon("home"), faIcon("house"));
}

TEST_F(IconTest, BuiltInsWinOverTheTable) {
  // Every built-in entry shadows any table entry of the same name. Names without a built-in, such
  // as "bars", fall through to the table. An unknown name yields an empty view from icon() rather
  // than an exception.
  for (const auto& entry : components::atoms::icons::builtinIconTable())
    EXPECT_EQ(icons.icon(entry.Name), entry.Svg) << entry.Name;
  EXPECT_EQ(icons.icon("bars"), faIcon("bars"));
  EXPECT_EQ(icons.icon("nope"), "");
}

TEST_F(IconTest, EllipsisVerticalFillsItsBox) {
  EXPECT_THAT(Render(icons.Icon("ellipsis-vertical")),
              testing::HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" "
                                 "height=\"100%\" viewBox=\"0 0 128 512\">"));
}

TEST_F(IconTest, UnknownNamesRaise) {
  // Matching is exact: case and surrounding spaces are not normalised, and the empty name raises
  // too. The message appends the name verbatim.
  for (std::string name : {"", "Eye", "House", "house ", " house", "no-such-icon"}) {
    EXPECT_THAT([&] { icons.Icon(name); },
                ThrowsMessage<goc::KitPanic>(StrEq("no icon for " + name)));
    EXPECT_EQ(faIcon(name), "") << name;
  }
}

// The table is the whole free solid set of one release: every name, width and form checked.
TEST(FaIconTable, HoldsTheSolidSet) {
  auto table = faIconTable();
  // The exact count makes any added or lost entry fail here.
  ASSERT_EQ(table.size(), 1390u);
  const std::regex name("[a-z0-9-]{1,38}");
  // Each SVG must be a single currentColor path in a viewBox 512 high. Group 1 is the optional
  // 100% width/height pair and group 2 is the viewBox width.
  const std::regex svg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\"( width=\"100%\" height=\"100%\")? "
      "viewBox=\"0 0 (\\d+) 512\"><path fill=\"currentColor\" d=\"[^\"<>]+\"/></svg>");
  const std::set<int> widths{128, 192, 256, 320, 384, 448, 512, 576, 640};
  std::size_t total = 0;
  for (const auto& entry : table) {
    std::string text(entry.Svg);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(std::string(entry.Name), name)) << entry.Name;
    ASSERT_TRUE(std::regex_match(text, m, svg)) << entry.Name;
    // Only ellipsis-vertical carries the 100% size pair, which lets it fill its span as the
    // earlier test checks.
    EXPECT_EQ(m[1].matched, entry.Name == "ellipsis-vertical") << entry.Name;
    // Every width must be one of the nine multiples of 64 listed above.
    EXPECT_TRUE(widths.count(std::stoi(m[2]))) << entry.Name;
    // faIcon must find every entry under its own name, so lookup and table agree.
    EXPECT_EQ(faIcon(entry.Name), entry.Svg) << entry.Name;
    total += text.size();
  }
  // The summed SVG text must lie within 5000 bytes of 930000, which catches wholesale changes to
  // the path data.
  EXPECT_NEAR(static_cast<double>(total), 930000.0, 5000.0);
  EXPECT_THAT(std::string(faIcon("chevron-right")), testing::HasSubstr("viewBox=\"0 0 384 512\""));
  // Single-character names and several hyphenated names must all resolve to non-empty SVGs.
  for (auto known : {"0", "9", "a", "z", "bars", "house", "user", "circle-check", "circle-xmark",
                     "clock-rotate-left", "table", "square-check", "table-columns", "book-open",
                     "book-atlas", "circle", "envelope-open"})
    EXPECT_NE(faIcon(known), "") << known;
}

}  // namespace
