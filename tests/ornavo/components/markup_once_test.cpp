/*
 * Checks that MarkupOnce::Get builds its part once per MarkupOnce object and then lends the same
 * rendered markup to every caller. This holds across threads, and the page keeps the shared buffer
 * rather than a copy. A copied MarkupOnce does not inherit the built part: it builds from the
 * function given to it. While debugging, every call builds anew, so each page gets its own debug
 * records with distinct ids.
 */
#include "ornavo/components/markup_once.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ornavo/goc/render.hpp"
#include "ornavo/goc_debug/debugging.hpp"

namespace {

using goc::Render;

// Counts every build so the tests can tell a fresh build from a lent one. The attribute and text
// hold characters that need escaping, so the kept markup must already be escaped.
goc::HTML markupOncePart(const components::Component& c, std::atomic<int>& made) {
  ++made;
  return c.Cas("div", {{"class", "a & b"}}, {c.Cv("span", {"<x>"})});
}

TEST(MarkupOnce, DrawsThePartOnceForEveryThreadAndPageAlike) {
  components::Component c;
  const components::MarkupOnce part;
  std::atomic<int> made = 0;
  // The expected markup comes from one direct build; the counter is then reset so that only builds
  // made through Get are counted.
  const std::string expected = Render(markupOncePart(c, made));
  made = 0;
  std::vector<std::string> pages(8);
  std::vector<std::thread> threads;
  for (auto& page : pages) {
    // Eight threads call Get on the same const part at the same time; each writes only its own
    // page string.
    threads.emplace_back([&] {
      page = Render(c.H("p", part.Get(c, [&] { return markupOncePart(c, made); }), "end"));
    });
  }
  for (auto& t : threads) t.join();
  // Eight concurrent calls must lead to exactly one build.
  EXPECT_EQ(made, 1);
  for (const auto& page : pages) EXPECT_EQ(page, "<p>" + expected + "end</p>");
  // The page holds the markup lent, not a copy of it.
  const goc::Item lent = part.Get(c, [&] { return markupOncePart(c, made); });
  const goc::Item again = part.Get(c, [&] { return markupOncePart(c, made); });
  // Both items point at the same character buffer, which shows that the markup is lent and not
  // copied per call.
  EXPECT_EQ(lent.get_if<goc::dangerousContents>()->Static.data(),
            again.get_if<goc::dangerousContents>()->Static.data());
  EXPECT_EQ(made, 1);
}

TEST(MarkupOnce, ACopyDrawsItsOwnPart) {
  components::Component c;
  const components::MarkupOnce part;
  std::atomic<int> made = 0;
  part.Get(c, [&] { return markupOncePart(c, made); });
  // The copy is taken after the original has already built its part.
  const components::MarkupOnce copy(part);
  // The copy renders the hr from its own function, not the original's div, and building it does
  // not touch the made counter.
  EXPECT_EQ(Render(c.H("p", copy.Get(c, [&] { return c.C("hr"); }))), "<p><hr /></p>");
  EXPECT_EQ(made, 1);
}

TEST(MarkupOnce, WhileDebuggingEveryPageGetsFreshRecords) {
  components::Component c;
  c.Data.Debug = true;
  const components::MarkupOnce part;
  std::atomic<int> made = 0;
  const goc::HTML first = c.H("p", part.Get(c, [&] { return markupOncePart(c, made); }));
  const goc::HTML second = c.H("p", part.Get(c, [&] { return markupOncePart(c, made); }));
  // With Debug on, each Get builds again, so two calls give two builds.
  EXPECT_EQ(made, 2);
  const auto a = goc_debug::ExportDebug(first).Items;
  const auto b = goc_debug::ExportDebug(second).Items;
  // Each page records three nodes: the p, the div and the span inside it.
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_NE(a[0].Id, b[0].Id);
}

}  // namespace
