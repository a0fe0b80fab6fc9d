/*
 * Tests the JSON polling route for operations. SetUp registers /follow-op and a helper /page that
 * renders the messages the session holds as "kind:title;" text, so flashesAfter can show which
 * flashes a poll left in its session cookie. A poll returns the operation's state, with zero times
 * until they are set. The operation's message is flashed on the first poll only, and only when it
 * has a kind; an unknown id gets 404 with a JSON message.
 */
#include "src/app/routing/misc_routes/follow_op_misc_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/misc_routes/fixtures.hpp"

namespace misc_routes {
namespace {

class FollowOpMiscRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto route =
        std::make_shared<FollowOpMiscRoute>(FollowOpMiscRoute{stage_.App, stage_.OpStore});
    stage_.Engine.GET("/follow-op", [route](engine::Context& c) { route->Act(c); });
    stage_.Engine.GET("/page", [app = stage_.App](engine::Context& c) {
      out_extra::OutExtra extra;
      app->RenderView(
          c,
          [&] {
            std::string titles;
            // Each message becomes "kind:title;", so a success message titled Renewed gives
            // "success:Renewed;".
            for (const auto& m : extra.Messages) titles += m->Kind + ":" + m->Title + ";";
            return goc::H("p", titles);
          },
          extra);
    });
  }
  std::string flashesAfter(const engine::Response& r) {
    // Sends the poll's session cookie to /page, whose body then lists the flashes that session
    // still held.
    return stage_.Send("GET", "/page", {{"Cookie", route::testing::SessionCookieOf(r)}}).body;
  }
  testing::MiscStage stage_;
};

TEST_F(FollowOpMiscRouteTest, AnswersTheStateWithZeroTimesUntilSet) {
  stage_.StoreOp("op-1");
  const auto r = stage_.Send("GET", "/follow-op?id=op-1");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.headers.Get("Content-Type"), "application/json; charset=utf-8");
  // Keys come in alphabetical order, and unset times are written as the zero instant
  // 0001-01-01T00:00:00Z.
  EXPECT_EQ(r.body,
            R"({"completed":false,"ended_at":"0001-01-01T00:00:00Z","redirect":"",)"
            R"("started_at":"0001-01-01T00:00:00Z","success":false})");
  auto done = stage_.StoreOp("op-2");
  done->Completed = done->Success = true;
  done->Redirect = "/app/?a=<b>";
  done->StartedAt = tempo::Instant::FromUnix(1'700'000'000, 120'000'000);
  const auto finished = stage_.Send("GET", "/follow-op?id=op-2");
  EXPECT_EQ(finished.body,
            R"({"completed":true,"ended_at":"0001-01-01T00:00:00Z",)"
            R"("redirect":"/app/?a=\u003cb\u003e","started_at":"2023-11-14T22:13:20.12Z",)"
            R"("success":true})");
}

TEST_F(FollowOpMiscRouteTest, TheMessageIsFlashedOnTheFirstPollOnly) {
  auto operation = stage_.StoreOp("op-3");
  operation->Message = {.Title = "Renewed", .Body = "", .Kind = "success"};
  const auto first = stage_.Send("GET", "/follow-op?id=op-3");
  EXPECT_NE(flashesAfter(first).find("success:Renewed;"), std::string::npos);
  const auto second = stage_.Send("GET", "/follow-op?id=op-3");
  // The JSON answer is the same on both polls; only the flash left in the session differs.
  EXPECT_EQ(second.body, first.body);
  EXPECT_EQ(flashesAfter(second).find("Renewed"), std::string::npos);
  // A message without a kind is never flashed.
  stage_.StoreOp("op-4")->Message = {.Title = "Quiet", .Body = "", .Kind = ""};
  EXPECT_EQ(flashesAfter(stage_.Send("GET", "/follow-op?id=op-4")).find("Quiet"),
            std::string::npos);
}

TEST_F(FollowOpMiscRouteTest, AnUnknownIdAnswersNotFound) {
  for (const char* target : {"/follow-op", "/follow-op?id=none"}) {
    const auto r = stage_.Send("GET", target);
    EXPECT_EQ(r.status, 404) << target;
    EXPECT_EQ(r.body, R"({"message":"operation not found"})");
  }
}

}  // namespace
}  // namespace misc_routes
