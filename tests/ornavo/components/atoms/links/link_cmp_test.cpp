/*
 * Tests the link atom. H picks between an anchor and a submit button, shows the label when there
 * is one and the named icon's markup otherwise, and escapes both the label and the URL. SubmitLink
 * yields a plain submit button.
 */
#include <gtest/gtest.h>

#include <string>

#include "ornavo/kit.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using goc::Render;

class LinkTest : public testing::Test {
 protected:
  ornavo::Kit kit = ornavo::New();
  const components::atoms::links::LinkCmp& link = *kit.Atoms.Links.Link;
};

TEST_F(LinkTest, SubmitLinkLooksLikeText) {
  // The submit link gets an empty class attribute, with no button styling.
  EXPECT_EQ(Render(link.SubmitLink("Delete")), "<button class='' type='submit'>Delete</button>");
}

TEST_F(LinkTest, ShapesOfALink) {
  std::string bars = Render(kit.Atoms.Icons.Icon->Icon("bars"));
  struct Case {
    components::atoms::links::LinkMod mod;
    std::string html;
  };
  // The icon shows only when the label is empty, and a label wins over an icon. Submit with a
  // label gives a button and drops the URL, while Submit with only an icon still yields an anchor.
  // An empty mod gives an anchor with empty class and href.
  for (const auto& c : std::vector<Case>{
           {{.Url = "/m", .Icon = "bars", .HoverCss = "hover:text-blue-600"},
            "<a class='hover:text-blue-600' href='/m'>" + bars + "</a>"},
           {{.Label = "Menu", .Url = "/m", .Icon = "bars"}, "<a class='' href='/m'>Menu</a>"},
           {{.Label = "a<b", .Url = "/x?a=1&b=2", .HoverCss = "underline"},
            "<a class='underline' href='/x?a=1&amp;b=2'>a&lt;b</a>"},
           {{}, "<a class='' href=''></a>"},
           {{.Url = "/ignored", .Icon = "bars", .Submit = true},
            "<a class='' href='/ignored'>" + bars + "</a>"},
           {{.Label = "Send", .Url = "/ignored", .Submit = true},
            "<button class='' type='submit'>Send</button>"},
       })
    EXPECT_EQ(Render(link.H(c.mod)), c.html);
}

}  // namespace
