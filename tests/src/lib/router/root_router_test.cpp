#include "src/lib/router/root_router.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/fault/raised.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/flash/session.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace router {
namespace {

using testing::Req;

// Routes that answer with what the chain gave them, or fail.
struct ProbeRouter : Mountable {
  void Act(const ctx::Context&, engine::Engine& engine) const override {
    engine.GET("/uid", [](engine::Context& c) {
      const auto* uid = c.GetAs<std::string>("uid");
      c.String(200, uid ? *uid : "none");
    });
    engine.GET("/items/:id", [](engine::Context& c) { c.String(200, "item"); });
    engine.GET("/fail", [](engine::Context&) { erro::P(erro::N("boom")->KV("garden", "g1")); });
    engine.POST("/fail", [](engine::Context&) { erro::P(erro::N("boom")); });
    engine.GET("/misuse", [](engine::Context&) { throw fault::Raised(std::string("misuse")); });
    engine.GET("/flash", [](engine::Context& c) {
      auto& session = flash::Session::Of(c);
      session.AddFlash("success|Saved");
      if (auto err = session.Save()) erro::P(err);
      c.String(200, "flashed");
    });
    engine.GET("/page", [](engine::Context& c) {
      std::string shown;
      for (const auto& flash : flash::Session::Of(c).Flashes()) shown += flash;
      c.String(200, shown);
    });
  }
};

class RootRouterTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> setUp(const std::string& env) {
    stack_ = std::make_unique<testing::Stack>(env);
    stack_->MountEverywhere(std::make_shared<ProbeRouter>());
    return stack_->Root.Setup(ctx::Background());
  }

  // The answer and what the logger printed meanwhile.
  static std::pair<engine::Response, std::string> handle(engine::Engine& app,
                                                         engine::Request request) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    auto response = app.Handle(std::move(request));
    std::string out = ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    return {std::move(response), std::move(out)};
  }

  std::unique_ptr<testing::Stack> stack_;
};

TEST_F(RootRouterTest, ModeLayerCountAndAccessLinesFollowTheEnvironment) {
  struct Case {
    std::string env;
    engine::Mode mode;
    std::size_t layers;
    bool accessPrinted;
  };
  engine::SetMode(engine::Mode::Debug);
  for (const Case& k :
       {Case{"prod", engine::Mode::Release, 5, false},
        Case{"staging", engine::Mode::Release, 5, false},
        Case{"test", engine::Mode::Test, 5, false}, Case{"dev", engine::Mode::Debug, 6, true}}) {
    SCOPED_TRACE(k.env);
    auto app = setUp(k.env);
    EXPECT_EQ(engine::CurrentMode(), k.mode);
    EXPECT_EQ(app->Middleware().size(), k.layers);
    const auto [response, out] = handle(*app, Req("GET", "/uid"));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(out.find("[HTTP]") != std::string::npos, k.accessPrinted) << out;
  }
}

TEST_F(RootRouterTest, EveryRequestGetsItsOwnFreshUid) {
  auto app = setUp("prod");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const auto [response, out] = handle(*app, Req("GET", "/uid?uid=mine", {{"uid", "mine"}}));
    EXPECT_TRUE(std::regex_match(response.body, std::regex("[0-9a-f-]{36}"))) << response.body;
    seen.insert(response.body);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST_F(RootRouterTest, WriteDropsOneTrailingLineBreakAndAnswersTheFullCount) {
  setUp("dev");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(stack_->Root.Write("line\n\n"), 6u);
  EXPECT_EQ(stack_->Root.Write("plain"), 5u);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("line\n\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("line\n\n\n"), std::string::npos) << out;
  EXPECT_NE(out.find("plain\n"), std::string::npos) << out;
}

TEST_F(RootRouterTest, OutsideDevelopmentAFailureAnswersABare500) {
  for (const std::string env : {"prod", "test"}) {
    auto app = setUp(env);
    for (const std::string path : {"/fail", "/misuse"}) {
      const auto [response, out] = handle(*app, Req("GET", path));
      EXPECT_EQ(response.status, 500) << env << path;
      EXPECT_EQ(response.body, "") << env << path;
    }
  }
}

TEST_F(RootRouterTest, InDevelopmentAFailureShowsTheErrorPageWithSecretsRedacted) {
  auto app = setUp("dev");
  const auto [response, out] =
      handle(*app, Req("POST", "/fail?token=tok-secret&q=1&q=2&new_password=qpw",
                       {{"Authorization", "Bearer auth-secret"},
                        {"Cookie", "jwt=cookie-secret"},
                        {"Proxy-Authorization", "proxy-secret"},
                        {"Content-Type", "application/x-www-form-urlencoded"},
                        {"X-Request-ID", "rid-42"},
                        {"User-Agent", "probe/1.0"}},
                       "name=rose&password=form-secret"));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.headers.Get("Content-Type"), "text/html; charset=utf-8");
  const std::string& page = response.body;
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang='en'><head>", 0), 0u) << page.substr(0, 80);
  for (const char* shown : {"boom", "rid-42", "probe/1.0", "unknown", "rose", "recovery_middleware",
                            "bg-neutral-800 text-neutral-200 min-h-screen", "[REDACTED]"}) {
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  }
  for (const char* hidden : {"tok-secret", "auth-secret", "cookie-secret", "proxy-secret",
                             "form-secret", "qpw", ">2<"}) {
    EXPECT_EQ(page.find(hidden), std::string::npos) << hidden;
  }
}

TEST_F(RootRouterTest, InDevelopmentARaisedTextStillAnswersABare500) {
  auto app = setUp("dev");
  const auto [response, out] = handle(*app, Req("GET", "/misuse"));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "");
}

TEST_F(RootRouterTest, TheErrorPageDropsPendingFlashes) {
  auto app = setUp("dev");
  const auto flashed = handle(*app, Req("GET", "/flash")).first;
  const std::string cookie = flashed.headers.Get("Set-Cookie");
  const std::string session = cookie.substr(0, cookie.find(';'));
  const auto failed = handle(*app, Req("GET", "/fail", {{"Cookie", session}})).first;
  EXPECT_EQ(failed.status, 500);
  const std::string after = failed.headers.Get("Set-Cookie");
  ASSERT_FALSE(after.empty());
  const auto page =
      handle(*app, Req("GET", "/page", {{"Cookie", after.substr(0, after.find(';'))}})).first;
  EXPECT_EQ(page.body, "");
  // Without the failure the flash would have been shown.
  EXPECT_EQ(handle(*app, Req("GET", "/page", {{"Cookie", session}})).first.body, "success|Saved");
}

TEST_F(RootRouterTest, DevelopmentRecordsCarryParamsAndAnUnreachableToolOnlyWarns) {
  auto app = setUp("dev");
  const auto [response, out] = handle(*app, Req("GET", "/items/p1?id=q1&id=q2&token=tok-secret&x=1",
                                                {{"devt_parent_uid", "parent-7"}}));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "item");
  EXPECT_NE(out.find("Cannot send log report to devt"), std::string::npos) << out;
  const auto& records = stack_->DevTool->Data.State->Records;
  ASSERT_EQ(records.size(), 1u);
  const auto& params = records.front()->RouteInfo.Params;
  EXPECT_EQ(params.at("id"), "q1");
  EXPECT_EQ(params.at("token"), "[REDACTED]");
  EXPECT_EQ(params.at("x"), "1");
  EXPECT_EQ(records.front()->ParentUid, "parent-7");
}

TEST_F(RootRouterTest, AFailedRequestSendsNoRecordButIsStillLogged) {
  auto app = setUp("dev");
  const auto [response, out] = handle(*app, Req("GET", "/fail"));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(out.find("Cannot send log report to devt"), std::string::npos) << out;
  EXPECT_NE(out.find("| 500 |"), std::string::npos) << out;
}

}  // namespace
}  // namespace router
