/*
 * Tests the page shown while a stored operation runs: its escaped title, three spinner dots and a
 * script that polls /follow-op for that id. Ids that are missing, empty or unknown, and ids
 * holding a quote or a closing script tag, are answered with 404 and no script.
 */
#include "src/app/routing/misc_routes/display_op_misc_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/misc_routes/fixtures.hpp"

namespace misc_routes {
namespace {

class DisplayOpMiscRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto route = std::make_shared<DisplayOpMiscRoute>(
        DisplayOpMiscRoute{stage_.App, stage_.EmptyLayout, stage_.Kit, stage_.OpStore});
    stage_.Engine.GET("/display-op", [route](engine::Context& c) { route->Act(c); });
  }
  testing::MiscStage stage_;
};

TEST_F(DisplayOpMiscRouteTest, ShowsTheTitleTheDotsAndPollsThatOperation) {
  // StoreOp returns the stored operation itself, so the title set here is the one the route reads.
  stage_.StoreOp("op-7")->Title = "Renewing <orders>";
  const auto page = stage_.Send("GET", "/display-op?id=op-7");
  EXPECT_EQ(page.status, 200);
  const std::string body = testing::BodyOf(page.body);
  const std::string animation =
      "<div class='flex flex-col space-y-8 items-center'><p class='text-lg text-gray-700'>"
      "Renewing &lt;orders&gt;</p><div class='flex flex-row space-x-1'><div "
      "class='spinner-dot'></div><div class='spinner-dot'></div><div "
      "class='spinner-dot'></div></div></div></div><div><script>";
  // The title's angle brackets must come out escaped inside the animation block.
  EXPECT_NE(body.find(animation), std::string::npos) << body;
  EXPECT_EQ(body.rfind("<body class='theme-light bg-gray-50'><div class='flex flex-col "
                       "items-center justify-center py-12 px-4 sm:px-6 lg:px-8'><div "
                       "class='flex items-center justify-center space-x-2 mt-8'><style>",
                       0),
            0u);
  EXPECT_NE(body.find("fetch(\"/follow-op?id=op-7\""), std::string::npos);
  // The script's __ID__ placeholder must be fully replaced by the id.
  EXPECT_EQ(body.find("__ID__"), std::string::npos);
  EXPECT_NE(body.find("animation: bounce 0.6s infinite alternate;"), std::string::npos);
  EXPECT_NE(body.find("Error polling operation status:"), std::string::npos);
}

TEST_F(DisplayOpMiscRouteTest, UnknownOrUnsafeIdsAnswerNotFound) {
  // This id is stored, so the 404 for "a%22b" comes from the id being refused, not from it being
  // unknown.
  stage_.StoreOp("a\"b");
  for (const char* target : {"/display-op", "/display-op?id=", "/display-op?id=none",
                             "/display-op?id=a%22b", "/display-op?id=%3C%2Fscript%3E"}) {
    const auto page = stage_.Send("GET", target);
    EXPECT_EQ(page.status, 404) << target;
    // No answer may carry a script element, so nothing from the id runs in the page.
    EXPECT_EQ(page.body.find("<script>"), std::string::npos) << target;
  }
}

}  // namespace
}  // namespace misc_routes
