/*
 * Checks the markup that the Component helper methods build, and how the Debug flag in
 * Component::Data decides whether pages carry debug records. With the flag off, rendering writes
 * no data-gxi attribute and ExportDebug finds no items. With the flag on, only nodes built through
 * Component methods are recorded. Each record gets a path naming the source file that built the
 * node and an id of eight hex digits, which the renderer writes as data-gxi.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ornavo/components/component.hpp"
#include "ornavo/goc/render.hpp"
#include "ornavo/goc_debug/debugging.hpp"
#include "ornavo/goc_utils/goc_utils.hpp"

namespace {

using goc::Render;

TEST(Component, HelpersBuildTheirNodes) {
  components::Component c;
  // A tag with no children renders self-closed, but div always gets an explicit closing tag, even
  // when empty.
  EXPECT_EQ(Render(c.C("hr")), "<hr />");
  EXPECT_EQ(Render(c.C("div")), "<div></div>");
  // Text content is escaped by the renderer, so "a<b" comes out as "a&lt;b".
  EXPECT_EQ(Render(c.Dcv("k", "a<b")), "<div class='k'>a&lt;b</div>");
  EXPECT_EQ(Render(c.Ti("open", c.C("p"))), "<template x-if='open'><p></p></template>");
  EXPECT_EQ(Render(c.Tf("i in items", c.C("p"))), "<template x-for='i in items'><p></p></template>");
  EXPECT_EQ(Render(c.Cas("a", {{"href", "/"}}, {c.C("i")})), "<a href='/'><i></i></a>");
  EXPECT_EQ(Render(c.Wa({{"id", "w"}}, {c.Dv({"x", "y"})})), "<div id='w'><div>xy</div></div>");
  // ExpHtml writes its string as raw markup inside a div, with no escaping.
  EXPECT_EQ(Render(goc_utils::ExpHtml("<b>raw</b>")), "<div><b>raw</b></div>");
  EXPECT_EQ(Render(goc_utils::Ccv("span", "c", {"t"})), Render(c.Ccv("span", "c", {"t"})));
}

TEST(Component, NoDebugRecordsWhileTheFlagIsOff) {
  components::Component c;
  // Debug is still false here, so none of these nested helper calls may leave a record or a
  // data-gxi attribute.
  goc::HTML page = c.Ds({c.Dc("a"), c.Cs("ul", {c.C("li")})});
  EXPECT_EQ(Render(page).find("data-gxi"), std::string::npos);
  EXPECT_TRUE(goc_debug::ExportDebug(page).Items.empty());
}

TEST(Component, DebugRecordsWithTheFlagOn) {
  components::Component c;
  c.Data.Debug = true;
  goc::HTML inner = c.H("span", "x");  // built here: its path names this file
  // Only the two Component-built nodes are recorded, inner and the outer Ds. goc::H and
  // goc_utils::Ds bypass the Component, so they add nothing and the count stays at 2.
  goc::HTML page = c.Ds({inner, goc::H("i"), goc_utils::Ds({})});
  auto items = goc_debug::ExportDebug(page).Items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].Path.find("component_test.cpp:"), std::string::npos) << items[0].Path;
  // The outer node is created inside the Component's own Ds, so its path points at component.cpp
  // and not at this test.
  EXPECT_NE(items[1].Path.find("component.cpp:"), std::string::npos) << items[1].Path;
  // The debug marker is stored as the last attribute of the recorded node, as a goc::Debug
  // alternative.
  EXPECT_TRUE(std::holds_alternative<goc::Debug>(page.Attrs.back().value()));
  std::regex hex8("[0-9a-f]{8}");
  for (const auto& d : items) EXPECT_TRUE(std::regex_match(d.Id, hex8)) << d.Id;
  // The renderer turns the recorded id into a data-gxi attribute carrying exactly that id.
  EXPECT_NE(Render(page).find(" data-gxi='" + items[1].Id + "'"), std::string::npos);
}

}  // namespace
