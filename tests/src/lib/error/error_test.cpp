/*
 * Checks erro errors. Their frame records the file and line that created them, and String renders
 * TOP, PREV and BASE sections. Key-values are converted to text, a fresh error captures a stack
 * that wrapping shares, and Poe, P and Panic raise fault::Raised carrying the error value.
 */
#include "src/lib/error/error.hpp"

#include <gtest/gtest.h>

#include "base/fault/plain_error.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/error/trace.hpp"

namespace {

// Builds the location line that String prints under each message, from the error's own frame.
std::string loc(const erro::ErrorPtr& e) {
  return "    in " + e->Frame->File + ":" + std::to_string(e->Frame->Line);
}

TEST(ErrorTest, FreshErrorRendersTopSectionOnly) {
  auto e = erro::N("No env is set");
  // The N call must stay on the line just above, since its frame records the line of the call.
  int line = __LINE__ - 1;
  EXPECT_EQ(e->Frame->File, __FILE__);
  EXPECT_EQ(e->Frame->Line, line);
  EXPECT_EQ(e->String(), "\n--- TOP ERROR --- \n  No env is set\n" + loc(e) + "\n\n");
  // Error() through the base pointer gives the same text as String().
  EXPECT_EQ(fault::ErrorPtr(e)->Error(), e->String());
}

TEST(ErrorTest, ThreeLevelChainWithBaseError) {
  auto router = erro::W("cannot run web router", fault::NewPlain("listen tcp: address in use"))
                    ->KV("port", std::string("8032"));
  auto top = erro::W("Cannot run 'web' command", router);
  // The router's port KV prints under its own message. The plain base error has no frame and
  // appears alone under BASE ERROR.
  EXPECT_EQ(top->String(), "\n--- TOP ERROR --- \n  Cannot run 'web' command\n" + loc(top) +
                               "\n--- PREV ERRORS --- \n  cannot run web router\n" + loc(router) +
                               "\n    - port:8032\n--- BASE ERROR --- \n"
                               "  listen tcp: address in use\n\n");
}

TEST(ErrorTest, PrevHeaderWrittenOnceForSeveralLinks) {
  // Worked: the newline in "x\ny" is dropped when printed ("t:xy") and the tags print on their own
  // line as [x|y]. In the next line, the empty tag list on "e" prints no tag line.
  auto a = erro::N("a")->KVT("t", std::string("x\ny"), {"x", "y"});
  auto b = erro::W("b", a)->KV("n", 7)->KVT("e", true, {});
  auto c = erro::W("c", b);
  EXPECT_EQ(c->String(), "\n--- TOP ERROR --- \n  c\n" + loc(c) + "\n--- PREV ERRORS --- \n  b\n" +
                             loc(b) + "\n    - n:7\n    - e:true\n  a\n" + loc(a) +
                             "\n    - t:xy\n     [x|y]\n\n");
}

TEST(ErrorTest, WrapOverPlainShowsNoPrevHeader) {
  auto e = erro::W("w", fault::NewPlain("base"));
  EXPECT_EQ(e->String(),
            "\n--- TOP ERROR --- \n  w\n" + loc(e) + "\n--- BASE ERROR --- \n  base\n\n");
}

TEST(ErrorTest, DetailConversion) {
  auto e = erro::NK("x", "validator.invalid_form")->KV("b", false)->KV("i", -12)->KV("s", "t");
  EXPECT_EQ(e->Kind, "validator.invalid_form");
  ASSERT_EQ(e->Kvts.size(), 3u);
  EXPECT_EQ(e->Kvts[0].Value, "false");
  EXPECT_EQ(e->Kvts[1].Value, "-12");
  EXPECT_EQ(e->Kvts[2].Value, "t");
  // A double cannot be converted, so KV raises a bare text (IsError false) naming the key.
  try {
    e->KV("f", 1.5);
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_FALSE(r.IsError());
    EXPECT_EQ(r.Text(), "Cannot cast to string the value of the key: f");
  }
}

TEST(ErrorTest, StacksFreshAndShared) {
  auto fresh = erro::N("x");
  // A fresh error captures 25 frames, the first being this test body.
  ASSERT_EQ(fresh->Stack->size(), 25u);
  ASSERT_TRUE((*fresh->Stack)[0]);
  EXPECT_EQ((*fresh->Stack)[0]->File, __FILE__);
  EXPECT_NE((*fresh->Stack)[0]->Function.find("StacksFreshAndShared"), std::string::npos)
      << (*fresh->Stack)[0]->Function;
  auto wrap = erro::W("y", fresh);
  // Wrapping shares the same stack object but records its own frame. Wrapping a plain error
  // captures a new 25-frame stack, since the plain error has none.
  EXPECT_EQ(wrap->Stack, fresh->Stack);
  EXPECT_NE(wrap->Frame, fresh->Frame);
  EXPECT_EQ(erro::W("z", fault::NewPlain("p"))->Stack->size(), 25u);
}

TEST(ErrorTest, RaisingKeepsTheValue) {
  // Poe with no error does nothing.
  EXPECT_NO_THROW(lib::Poe(nullptr));
  auto e = erro::N("boom");
  try {
    lib::Poe(e);
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_EQ(r.Err(), e);
  }
  try {
    erro::P(e);
  } catch (const fault::Raised& r) {
    EXPECT_EQ(r.Err(), e);
  }
  try {
    lib::Panic("plain words");
  } catch (const fault::Raised& r) {
    ASSERT_TRUE(r.IsError());
    // Panic raises a plain error, not an erro one, so As returns null.
    EXPECT_EQ(erro::As(r.Err()), nullptr);
    EXPECT_EQ(r.Err()->Error(), "plain words");
  }
}

// noinline keeps the helper as a frame of its own, so its name can appear in the stack report.
[[noreturn]] __attribute__((noinline)) void throwingHelperForStack() {
  lib::Panic("deep");
}

TEST(ErrorTest, LastThrowStackNamesTheThrower) {
  try {
    throwingHelperForStack();
  } catch (const fault::Raised&) {
    // LastThrowStack is read inside the catch, right after the throw it describes.
    std::string report = erro::StackReport(erro::LastThrowStack());
    EXPECT_NE(report.find("throwingHelperForStack"), std::string::npos) << report;
  }
}

}  // namespace
