#include "ornavo/components/stencil_once.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "ornavo/goc/render.hpp"
#include "ornavo/goc/stencil.hpp"

namespace {

using goc::Render;

// A row's cell: the id in an attribute and in a text, a link beside a fixed child, and a text
// function of its own.
goc::HTML cell(const components::Component& c, const std::string& id, const std::string& link) {
  return c.Cas("td", {{"class", "p-3"}},
               {c.Cas("a", {{"href", link}, {"data-id", id}}, {c.Cv("span", {"#" + id})}),
                c.Ccv("b", "x", {"fixed & same"}), c.Dc("w-4")});
}

TEST(StencilOnce, FillsTheSameBytesAsAFreshDraw) {
  components::Component c;
  const components::StencilOnce stencil;
  int drawn = 0;
  auto draw = [&](std::string id, std::string link) {
    ++drawn;
    return cell(c, id, link);
  };
  struct Case {
    std::string id, link;
  };
  for (const Case& v : {Case{"12", "/app/show?id=12"}, Case{"<a&'\"b>", "/x?a=1&b='2'"},
                        Case{"\x1f", "1"}, Case{std::string(3000, 'z'), "/long"}}) {
    EXPECT_EQ(Render(stencil.Get(c, draw, v.id, v.link)), Render(cell(c, v.id, v.link))) << v.id;
  }
  EXPECT_EQ(drawn, 1);  // the stencil's own draw, with the markers
}

TEST(StencilOnce, DrawsAnewWhatCannotBeCut) {
  components::Component c;
  struct Case {
    const char* what;
    std::function<goc::HTML(std::string)> draw;
  };
  const Case cases[] = {
      // The text in the node's own start tag.
      {"start tag",
       [&](std::string id) {
         return c.Cas("tr", {{"data-id", id}}, {c.Dc("a")});
       }},
      // The text changed on its way: the marker is not found.
      {"changed",
       [&](std::string id) {
         std::transform(id.begin(), id.end(), id.begin(),
                        [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
         return c.Ccv("td", "a", {id});
       }},
      // A text worked out while rendering.
      {"function",
       [&](std::string id) { return c.H("td", id, goc::Item([] { return std::string("f"); })); }},
  };
  for (const Case& k : cases) {
    const components::StencilOnce stencil;
    for (const char* id : {"7", "<8>"})
      EXPECT_EQ(Render(stencil.Get(c, k.draw, std::string(id))), Render(k.draw(id))) << k.what;
  }
  EXPECT_FALSE(goc::Stencil(c.Cas("tr", {{"data-id", goc::Stencil::Marker(0)}}, {}), 1).usable());
}

TEST(StencilOnce, DrawsAnewWhileDebuggingAndForAnEmptyText) {
  components::Component c;
  const components::StencilOnce stencil;
  int drawn = 0;
  auto draw = [&](std::string id) {
    ++drawn;
    return c.Cas("td", {}, {c.Cav("a", {{"href", id}}, {"go"})});
  };
  // An empty link leaves its attribute out of a fresh draw only if the part says so: the part
  // decides, so an empty text is always drawn anew.
  EXPECT_EQ(Render(stencil.Get(c, draw, std::string())), "<td><a href=''>go</a></td>");
  EXPECT_EQ(drawn, 1);
  c.Data.Debug = true;
  const std::string debugged = Render(stencil.Get(c, draw, std::string("/x")));
  EXPECT_NE(debugged.find("data-gxi="), std::string::npos) << debugged;
  EXPECT_EQ(drawn, 2);
}

}  // namespace
