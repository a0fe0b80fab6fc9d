/*
 * Tests the developer error page built by ErrorView, using a router test stack made with "dev".
 * The fixture renders view parts to HTML strings, and each test searches that output for exact
 * markup fragments, sometimes in a required order. The tests cover the error-chain banner and
 * error tab, code excerpts read from files placed in the stack's Os->Files map, frame cards, the
 * filtered recover stack, the current request's log rows, the record tab, and the HTTP and routing
 * tabs. The checks compare literal class strings, so any change to these views' markup must be
 * repeated here.
 */
#include "src/lib/special_views/error_view.hpp"

#include <gtest/gtest.h>

#include "base/fault/plain_error.hpp"
#include "ornavo/goc/render.hpp"
#include "src/lib/error/error.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace special_views {
namespace {

// A request context that answers only "uid".
struct ErrorViewUidContext : ctx::Context {
  // Held as std::any so that Value can return a pointer to it; the pointer stays valid only while
  // this context object lives.
  std::any uid;
  explicit ErrorViewUidContext(std::string id) : uid(std::move(id)) {}
  // Only the key "uid" resolves; every other key returns nullptr, so the views see a request that
  // has a uid and nothing else.
  const std::any* Value(std::string_view key) const override {
    return key == "uid" ? &uid : nullptr;
  }
};

class ErrorViewTest : public ::testing::Test {
 protected:
  // Absolute paths are built from this root, because the view shows files under it relative to the
  // root.
  std::string root() const { return stack_.Config->GetRootDir(); }
  std::string render(const goc::HTML& node) const { return goc::Render(node); }
  // Renders the whole page through ErrorView::H, so every tab is present in one string.
  std::string page(const ErrorViewMod& mod) const { return render(view().H(mod)); }
  const ErrorView& view() const { return *stack_.ErrorView; }
  // Positions of the needles in text, in the order given; npos for a missing one.
  static std::vector<std::size_t> positions(const std::string& text,
                                            const std::vector<std::string>& needles) {
    std::vector<std::size_t> out;
    // std::string::find returns the first occurrence, so a needle that also appears earlier in the
    // page reports that earlier position.
    for (const std::string& needle : needles) out.push_back(text.find(needle));
    return out;
  }

  // One stack per test, built with "dev"; config, files, logger and dev tool all come from it.
  router::testing::Stack stack_{"dev"};
};

TEST_F(ErrorViewTest, TheBannerAndTheErrorTabFollowTheChain) {
  // Builds the chain A wraps B wraps C. A also carries a key with the list {x, y}, which the page
  // later shows as [x|y].
  auto c = erro::N("C");
  auto b = erro::W("B", c);
  auto a = erro::W("A", b)->KVT("key", "v", {"x", "y"})->KV("plain", "w");
  const std::string shown = page(ErrorViewMod{.Err1 = a, .Err2 = a});
  // The required order: A as the big white banner title, then B and C as red banner lines, then
  // error-tab sections from the innermost C (tagged deepest) through B to A (tagged top).
  const auto at = positions(
      shown, {"<div class='text-2xl font-bold text-white mb-3'>A</div>",
              "<div class='text-lg text-red-100'>B</div>", "<div class='text-lg text-red-100'>C</div>",
              "<div class='text-lg text-neutral-100'>C</div><div class='inline-block px-3 py-1 text-xs "
              "font-medium rounded-full mb-3 bg-purple-900 text-purple-200'>deepest</div>",
              "<div class='flex flex-col'><div class='text-lg text-neutral-100'>B</div><div class='bg-",
              "<div class='text-lg text-neutral-100'>A</div><div class='inline-block px-3 py-1 text-xs "
              "font-medium rounded-full mb-3 bg-purple-900 text-purple-200'>top</div>"});
  // Every fragment must be found and must start after the one before it; i is streamed so a
  // failure names the fragment.
  for (std::size_t i = 0; i < at.size(); ++i) {
    ASSERT_NE(at[i], std::string::npos) << i;
    if (i > 0) {
      EXPECT_GT(at[i], at[i - 1]) << i;
    }
  }
  // The value list is printed as [x|y] in a mono line, and it closes its table row before the next
  // row starts.
  EXPECT_NE(shown.find("<div class='text-xs text-neutral-400 mt-2 font-mono'>[x|y]</div></td></tr><tr "
                       "class=''>"),
            std::string::npos);
  // A foreign error ends the chain: a last arrow line in the banner, no section of its own.
  auto wrapper = erro::W("own", fault::NewPlain("foreign cause"));
  const std::string mixed = page(ErrorViewMod{.Err1 = wrapper, .Err2 = wrapper});
  EXPECT_NE(mixed.find("<div class='text-lg text-red-100'>foreign cause</div>"), std::string::npos);
  EXPECT_EQ(mixed.find("<div class='text-lg text-neutral-100'>foreign cause</div>"), std::string::npos);
  EXPECT_EQ(mixed.find(">deepest<"), std::string::npos);
  // With only Err1 set and a foreign error, the banner title has no mb-3 and there is one plain
  // section. The stack tab offers recover but no error button.
  const std::string foreign = page(ErrorViewMod{.Err1 = fault::NewPlain("plain failure")});
  EXPECT_NE(foreign.find("<div class='text-2xl font-bold text-white'>plain failure</div>"),
            std::string::npos);
  EXPECT_NE(foreign.find("<div class=''><div class='text-lg text-neutral-100'>plain failure</div></div>"),
            std::string::npos);
  EXPECT_EQ(foreign.find(">error</div></button>"), std::string::npos);
  EXPECT_NE(foreign.find(">recover</div></button>"), std::string::npos);
}

TEST_F(ErrorViewTest, CodeExcerptsShowTheLineInItsSurroundings) {
  // Twenty lines, each ending in a newline, so the text after the last break is an empty 21st
  // line.
  std::string twenty;
  for (int n = 1; n <= 20; ++n) twenty += "line" + std::to_string(n) + "\n";
  stack_.Os->Files["/src/twenty.cpp"] = twenty;
  const std::string third = view().extractCode("/src/twenty.cpp", 3);
  EXPECT_EQ(third.substr(0, third.find("4.")),
            " 1. line1\n 2. line2\n\u20073. line3\n ");
  EXPECT_TRUE(third.ends_with(" 9. line9\n")) << third;
  const std::string tenth = view().extractCode("/src/twenty.cpp", 10);
  EXPECT_TRUE(tenth.starts_with(" 5. line5\n")) << tenth;
  EXPECT_TRUE(tenth.ends_with(" 16. line16\n")) << tenth;
  // The text after the last line break is a line of its own.
  EXPECT_TRUE(view().extractCode("/src/twenty.cpp", 20).ends_with("\u200720. line20\n 21. \n"));
  EXPECT_EQ(view().extractCode("/src/twenty.cpp", 27), "");
  EXPECT_EQ(view().extractCode("/src/missing.cpp", 3), "");
}

TEST_F(ErrorViewTest, FrameCardsOpenForTheFirstPlacesOnly) {
  const std::string own = root() + "/src/mae/x.cpp";
  // Frame index 0 in a file under the root opens the card. The path is shown relative to the root,
  // and a hidden form input carries the absolute path with ":3". The U+2007 line goes in a
  // highlighted pre, and the text after it goes in a plain pre, which is empty here.
  const std::string card = render(view().frame(Frame{own, 3, " 2. a\n\u20073. b\n"}, 0));
  EXPECT_NE(card.find("x-data='{open:true}'"), std::string::npos);
  EXPECT_NE(card.find("<div class='font-mono text-neutral-300'>src/mae/x.cpp</div>"), std::string::npos);
  EXPECT_NE(card.find("<input name='form[filepath]' type='hidden' value='" + own + ":3' />"),
            std::string::npos);
  EXPECT_NE(card.find("<pre class='text-sm font-mono leading-relaxed bg-yellow-900 bg-opacity-50 -mx-2 "
                      "px-2 py-1 rounded'>\u20073. b</pre><pre class='text-sm font-mono leading-relaxed "
                      "text-neutral-300'></pre>"),
            std::string::npos);
  // A later index (5) keeps the card closed.
  EXPECT_NE(render(view().frame(Frame{own, 3, ""}, 5)).find("{open:false}"), std::string::npos);
  // Frames in the recovery middleware and in src/lib/lib/lib.cpp stay closed even at index 0.
  for (const char* handling : {"/src/lib/middlewares/recovery_middleware.cpp", "/src/lib/lib/lib.cpp"}) {
    EXPECT_NE(render(view().frame(Frame{root() + handling, 9, ""}, 0)).find("{open:false}"),
              std::string::npos)
        << handling;
  }
  // A path outside the root is shown in full.
  EXPECT_NE(render(view().frame(Frame{"/elsewhere/y.cpp", 1, ""}, 1))
                .find("<div class='font-mono text-neutral-300'>/elsewhere/y.cpp</div>"),
            std::string::npos);
}

TEST_F(ErrorViewTest, StackListsNumberOnlyTheKeptFrames) {
  // The frame recorded by erro::N is this test file; it must appear in the error tab, before the
  // recover panel.
  auto err = erro::N("made here");
  const std::string here = err->Frame->File;
  ErrorViewMod mod{.Err1 = err, .Err2 = err};
  // Of these five frames only the two under the root are kept, and they are numbered #0 and #1
  // without gaps. The empty entry, the system header and the relative libstdc++ path are dropped.
  mod.RecoverStack = {{"", 0, "unknown"},
                      {"/usr/include/c++/12/bits/std_function.h", 590, "invoke"},
                      {root() + "/src/app/a.cpp", 1, "a"},
                      {"../../../../libstdc++-v3/libsupc++/eh_throw.cc", 98, "throw"},
                      {root() + "/src/app/b.cpp", 2, "b"}};
  const std::string shown = render(view().stack(mod));
  // The Alpine state selects the error tab first; the quotes in it are escaped as &#39;.
  EXPECT_TRUE(shown.starts_with("<div x-data='{ selectedStack: &#39;error&#39; }'>")) << shown.substr(0, 80);
  EXPECT_LT(shown.find(">error</div></button>"), shown.find(">recover</div></button>"));
  // Frame checks run only on the text from the recover panel onward.
  const std::size_t recover = shown.find("x-show='selectedStack === &#39;recover&#39;'");
  ASSERT_NE(recover, std::string::npos);
  const std::string list = shown.substr(recover);
  EXPECT_NE(list.find(">#0</div><div class='font-mono text-neutral-300'>src/app/a.cpp<"), std::string::npos);
  EXPECT_NE(list.find(">#1</div><div class='font-mono text-neutral-300'>src/app/b.cpp<"), std::string::npos);
  EXPECT_EQ(list.find("#2<"), std::string::npos);
  EXPECT_EQ(list.find("std_function"), std::string::npos);
  EXPECT_NE(shown.substr(0, recover).find(here), std::string::npos);
  // A stack whose only frame is dropped shows the empty-list message.
  mod.RecoverStack = {{"", 0, "unknown"}};
  EXPECT_NE(render(view().stack(mod)).find("No frames available"), std::string::npos);
}

TEST_F(ErrorViewTest, LogsShowLevelsAndFoldLongValues) {
  // Without a Ctx there is no request, so "No logs available"; with a Ctx but no entries the text
  // is "No logs found".
  EXPECT_EQ(render(view().logs(ErrorViewMod{})),
            "<div class='text-neutral-400 text-center py-8'>No logs available</div>");
  const ErrorViewUidContext request("u1");
  ErrorViewMod mod{.Ctx = &request};
  EXPECT_NE(render(view().logs(mod)).find("No logs found"), std::string::npos);
  // Profiling is switched on before logging; the logs tab below is expected to list these two
  // entries.
  stack_.Logger->SetProfiling(true);
  ::testing::internal::CaptureStdout();
  // Stdout is captured so logger output stays out of the test output. A 100-character value is
  // shown whole; a 101-character value shows its first 100 characters and a "..." badge, while its
  // full text still appears in the page.
  stack_.Logger->Warn(request, "careful", "exact", std::string(100, 'a'), "long",
                      std::string(100, 'b') + "c");
  stack_.Logger->Info(request, "plain");
  ::testing::internal::GetCapturedStdout();
  const std::string shown = render(view().logs(mod));
  EXPECT_NE(shown.find("<div class='px-2 py-1 rounded text-xs font-medium bg-yellow-900 "
                       "text-yellow-200'>WARN</div>"),
            std::string::npos);
  EXPECT_NE(shown.find("<div class='text-xs font-mono text-neutral-200'>" + std::string(100, 'a') +
                       "</div>"),
            std::string::npos);
  EXPECT_NE(shown.find("<div class='text-xs font-mono text-neutral-200'>" + std::string(100, 'b') +
                       "</div><div class='bg-orange-900 text-orange-200 px-1 ml-1 rounded text-xs'>...</div>"),
            std::string::npos);
  EXPECT_NE(shown.find(std::string(100, 'b') + "c</div>"), std::string::npos);
  // The INFO row has no fields, so its field cell shows "-".
  EXPECT_NE(shown.find("<tr class=''><td class='w-32 px-4 py-3 text-base'><div class='px-2 py-1 rounded "
                       "text-xs font-medium bg-blue-900 text-blue-200'>INFO</div>"),
            std::string::npos);
  EXPECT_NE(shown.find("<div class='text-neutral-500'>-</div>"), std::string::npos);
}

TEST_F(ErrorViewTest, RecordShowsItsUidAndTime) {
  // Without a Ctx the record tab has no record. With uid u9, the uid is shown and the untouched
  // timestamp prints as the zero time 0001-01-01 00:00:00.000.
  EXPECT_NE(render(view().record(ErrorViewMod{})).find("No record available"), std::string::npos);
  const ErrorViewUidContext request("u9");
  const std::string shown = render(view().record(ErrorViewMod{.Ctx = &request}));
  EXPECT_NE(shown.find("font-mono'>u9</td>"), std::string::npos);
  EXPECT_NE(shown.find("font-mono'>0001-01-01 00:00:00.000</td>"), std::string::npos);
  // The time is given with offset 3600, and it prints as the civil time it was given; 89,000,000
  // ns shows as .089.
  stack_.DevTool->GetCurrentRecord(request)->Timestamp =
      tempo::Instant::FromCivil(2026, 3, 4, 5, 6, 7, 89'000'000, 3600);
  EXPECT_NE(render(view().record(ErrorViewMod{.Ctx = &request})).find(">2026-03-04 05:06:07.089<"),
            std::string::npos);
}

TEST_F(ErrorViewTest, HttpAndRoutingTabsShowOnlyWhatTheyHave) {
  // An error with no request data leaves both tabs on their placeholder messages.
  const ErrorViewMod empty{.Err1 = fault::NewPlain("x")};
  const std::string bare = page(empty);
  EXPECT_NE(bare.find("No HTTP information available"), std::string::npos);
  EXPECT_NE(bare.find("No routing information available"), std::string::npos);
  // With the method, headers, route params and matched middleware set, the test expects a Request
  // Information section while the four titles below are absent. The middleware path shows relative
  // to the root, and trimPath of an empty path gives "N/A".
  ErrorViewMod mod{.Err1 = fault::NewPlain("x"),
                   .Headers = {{"Authorization", "[REDACTED]"}, {"Cookie", "[REDACTED]"}},
                   .RouteParams = {{"id", "7"}},
                   .MiddlewareMatched = {"recovery_middleware"},
                   .MiddlewarePaths = {root() + "/src/lib/middlewares/recovery_middleware.cpp"}};
  mod.RequestMethod = "GET";
  const std::string shown = page(mod);
  EXPECT_NE(shown.find(">Request Information<"), std::string::npos);
  for (const char* absent : {">Headers<", ">Query Parameters<", ">Route Information<", ">Form Data<"}) {
    EXPECT_EQ(shown.find(absent), std::string::npos) << absent;
  }
  EXPECT_NE(shown.find("<div class='font-mono text-neutral-100'>src/lib/middlewares/recovery_middleware.cpp"),
            std::string::npos);
  EXPECT_EQ(view().trimPath(""), "N/A");
}

}  // namespace
}  // namespace special_views
