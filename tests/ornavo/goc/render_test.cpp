#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ornavo/goc/render.hpp"

namespace {

using goc::Attr;
using goc::Debug;
using goc::H;
using goc::HTML;
using goc::Render;

TEST(Render, AttributesSortedByteWiseAndSingleQuoted) {
  EXPECT_EQ(Render(H("a", Attr{{"x-data", "1"}, {"class", "2"}, {"@click", "3"}, {":class", "4"},
                              {"Z", "5"}})),
            "<a :class='4' @click='3' Z='5' class='2' x-data='1'></a>");
}

TEST(Render, EscapesTextsNamesAndValues) {
  EXPECT_EQ(Render(H("p", "<b>\"x'&</b>")), "<p>&lt;b&gt;&#34;x&#39;&amp;&lt;/b&gt;</p>");
  EXPECT_EQ(Render(H("div", Attr{{"title", "it's \"q\""}})),
            "<div title='it&#39;s &#34;q&#34;'></div>");
  EXPECT_EQ(Render(H("p", "&amp;")), "<p>&amp;amp;</p>");
}

TEST(Render, VoidElementsSelfCloseAndDropContents) {
  EXPECT_EQ(Render(H("input", Attr{{"class", "c"}})), "<input class='c' />");
  EXPECT_EQ(Render(H("br", Attr{{"class", "c"}}, "text")), "<br class='c' />");
  EXPECT_EQ(Render(H("input", Attr{{"type", "t"}, {"name", "n"}})), "<input name='n' type='t' />");
  EXPECT_EQ(Render(H("BR")), "<BR></BR>");
  EXPECT_EQ(Render(H("div")), "<div></div>");
  EXPECT_EQ(Render(H("div", Attr{})), "<div></div>");
}

TEST(Render, EmptyElementNameRendersNothingAndCallsNothing) {
  bool called = false;
  HTML empty = H("", Attr{{"a", "b"}}, "text", H("span", "x"),
                 goc::TextFunc([&] { called = true; return std::string("f"); }));
  EXPECT_EQ(Render(empty), "");
  EXPECT_FALSE(called);
  EXPECT_EQ(Render(H("div", "a", empty, "b")), "<div>ab</div>");
}

TEST(Render, ItemKindsInOrder) {
  HTML node = H("div", "t&", H("span", "s"), Attr{{"id", "i"}, {"class", "c"}},
                std::vector<std::string>{"<a", "b>"}, std::vector<std::string>{},
                std::vector<HTML>{H("i"), H("b")}, goc::UnsafeContent("<svg/>"), nullptr,
                std::int64_t{42}, true, [] { return std::string("<f>"); });
  EXPECT_EQ(Render(node),
            "<div class='c' id='i'>t&amp;<span>s</span>&lt;ab&gt;<i></i><b></b><svg/>"
            "&lt;nil&gt;42true&lt;f&gt;</div>");
}

TEST(Render, MapsNeverMergeAndDebugGoesAfterEarlierMaps) {
  EXPECT_EQ(Render(H("div", Attr{{"class", "a"}}, Attr{{"class", "b"}})),
            "<div class='a' class='b'></div>");
  EXPECT_EQ(Render(H("div", Attr{{"z", "1"}}, Debug{"ab12cd34", "p"}, Attr{{"a", "2"}})),
            "<div z='1' data-gxi='ab12cd34' a='2'></div>");
}

TEST(Render, FunctionsInsideVoidElementsStillRun) {
  int calls = 0;
  EXPECT_EQ(Render(H("img", [&] { ++calls; return std::string("x"); })), "<img />");
  EXPECT_EQ(calls, 1);
}

TEST(Render, SharedNodeInSeveralPlaces) {
  HTML shared = H("b", "x");
  EXPECT_EQ(goc::subItems({shared, shared}), "<b>x</b><b>x</b>");
  EXPECT_EQ(goc::getAttributes(Attr{}), "");
  EXPECT_EQ(goc::getAttributes(Attr{{"b", "2"}, {"a", "1"}}), " a='1' b='2'");
}

}  // namespace

#include "ornavo/goc/script_string.hpp"

namespace {

TEST(ScriptString, EscapesWhatWouldEndOrBreakTheLiteral) {
  EXPECT_EQ(goc::ScriptString("plain-id_1"), "plain-id_1");
  EXPECT_EQ(goc::ScriptString("a'b\"c\\d\r\ne"), "a\\'b\\\"c\\\\d\\r\\ne");
  EXPECT_EQ(goc::Render(goc::H("div", goc::Attr{{"x-data", "t('" + goc::ScriptString("O'Hara") + "')"}})),
            "<div x-data='t(&#39;O\\&#39;Hara&#39;)'></div>");
}

}  // namespace

namespace {

// The renderer writes into a buffer its thread keeps between renders: a render nested in a
// text function, a page far larger than the buffer's first size and a render after a failed
// one must each come out whole and unmixed.
TEST(Render, ThreadBufferSurvivesNestingGrowthAndFailure) {
  HTML nested = H("div", "a", goc::UnsafeContent(""),
                  [] { return Render(H("i", "<x>")); }, "b");
  EXPECT_EQ(Render(nested), "<div>a&lt;i&gt;&amp;lt;x&amp;gt;&lt;/i&gt;b</div>");

  std::vector<HTML> rows;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    rows.push_back(H("li", Attr{{"data-i", std::to_string(i)}}, "x&" + std::to_string(i)));
    expected += "<li data-i='" + std::to_string(i) + "'>x&amp;" + std::to_string(i) + "</li>";
  }
  const HTML big = H("ul", std::move(rows));
  EXPECT_EQ(Render(big), "<ul>" + expected + "</ul>");
  EXPECT_EQ(Render(big), "<ul>" + expected + "</ul>");

  EXPECT_THROW(Render(H("p", "partial", [] { return goc::Render(H("b")) + std::string(1, 'x'); },
                        [] () -> std::string { throw std::runtime_error("text failed"); })),
               std::runtime_error);
  EXPECT_EQ(Render(H("p", "after")), "<p>after</p>");
}

// A buffer kept from an earlier answer is written over from start on: its old bytes beyond the
// page never show, whether it was longer or shorter than the page, grows past its room through a
// text function, or the render fails (the buffer is then cut back to start).
TEST(Render, OverAKeptBufferLeavesNoOldBytes) {
  const HTML page = H("p", "new");
  struct Case {
    std::string kept;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"", "<!>"},
      {"ab", "<!>"},
      {std::string(5000, 'z'), "<!>"},
  };
  for (const auto& c : cases) {
    std::string out = c.kept;
    out.replace(0, 3, "<!>");
    goc::RenderOver(out, 3, page);
    EXPECT_EQ(out, "<!><p>new</p>") << c.kept.size();
  }

  std::string grown(40, 'z');
  const std::string longText(10000, 'y');
  goc::RenderOver(grown, 0, H("b", [&] { return longText; }));
  EXPECT_EQ(grown, "<b>" + longText + "</b>");

  std::string failed(100, 'z');
  EXPECT_THROW(goc::RenderOver(failed, 7, H("p", [] () -> std::string {
                                 throw std::runtime_error("text failed");
                               })),
               std::runtime_error);
  EXPECT_EQ(failed, std::string(7, 'z'));
}

// Values set after a map is made, and items added after a node is made, render as if given at
// the start: an attribute map added last still goes into the start tag.
TEST(Render, LaterChangesToMapsAndItemsRenderAsGiven) {
  Attr attrs{{"title", "plain"}};
  attrs["title"] = std::string("it's");
  attrs.Set("class", "a<b");
  HTML node = H("div", "text");
  node.Attrs.emplace_back(std::move(attrs));
  node.Attrs.emplace_back(H("br"));
  EXPECT_EQ(Render(node), "<div class='a&lt;b' title='it&#39;s'>text<br /></div>");
}

}  // namespace

namespace {

// Small subtrees without functions are written out once, when built; what they hold must come
// out as an item-by-item render writes it, whether a function sits beside them, a parent is
// too large to write out, or borrowed markup stands among them.
TEST(Render, WrittenOutSubtreesMatchItemByItemRendering) {
  const HTML fixed = H("b", Attr{{"title", "a&b"}}, std::int64_t{-42}, true, 1.5, nullptr,
                       std::vector<std::string>{"x<", "y"}, H("br", "gone"), H("", "none"));
  const std::string fixedBytes =
      "<b title='a&amp;b'>-42true1.5&lt;nil&gt;x&lt;y<br /></b>";
  EXPECT_EQ(Render(fixed), fixedBytes);

  int calls = 0;
  const HTML mixed = H("p", fixed, [&] { return std::to_string(++calls); }, fixed);
  EXPECT_EQ(Render(mixed), "<p>" + fixedBytes + "1" + fixedBytes + "</p>");
  EXPECT_EQ(Render(mixed), "<p>" + fixedBytes + "2" + fixedBytes + "</p>");

  std::vector<HTML> many(200, fixed);
  std::string manyBytes;
  for (int i = 0; i < 200; ++i) manyBytes += fixedBytes;
  EXPECT_EQ(Render(H("div", std::move(many))), "<div>" + manyBytes + "</div>");

  static constexpr std::string_view kMarkup = "<svg/>";
  const HTML borrowed = H("i", goc::UnsafeStaticContent(kMarkup));
  EXPECT_EQ(borrowed.Attrs.front().get_if<goc::dangerousContents>()->Static.data(), kMarkup.data());
  EXPECT_EQ(Render(H("span", borrowed, fixed)), "<span><i><svg/></i>" + fixedBytes + "</span>");
}

}  // namespace
