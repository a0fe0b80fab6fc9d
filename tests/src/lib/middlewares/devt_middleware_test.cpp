#include "src/lib/middlewares/devt_middleware.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/src/lib/dev_tool/stand_in_tool.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace middlewares {
namespace {

using router::testing::Req;

// "/ping" and the login endpoint, as the application mounts them.
struct DevtPingAndLogin : router::Mountable {
  // Jwt must be set before mounting, since Act registers the login route through it.
  std::shared_ptr<JwtMiddleware> Jwt;
  void Act(const ctx::Context&, engine::Engine& engine) const override {
    engine.GET("/ping", [](engine::Context& c) {
      c.Data(200, "application/json", R"({"message":"pong"})");
    });
    engine.POST("/auth/login", Jwt->LoginRoute());
  }
};

class DevtMiddlewareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stack_.Os->Env["DEVT_URL"] = tool_.Url();
    stack_.JwtMiddleware->Initialize(ctx::Background());
    auto mounted = std::make_shared<DevtPingAndLogin>();
    mounted->Jwt = stack_.JwtMiddleware;
    stack_.MountEverywhere(mounted);
    engine_ = stack_.Root.Setup(ctx::Background());
  }
  // Stdout is captured and discarded so that the logger's lines stay out of the test output.
  engine::Response handle(engine::Request request) {
    ::testing::internal::CaptureStdout();
    auto response = engine_->Handle(std::move(request));
    ::testing::internal::GetCapturedStdout();
    return response;
  }
  // The body of the one report the tool received.
  nlohmann::ordered_json report() {
    // Expects exactly one post. When none came, it returns a null JSON, so the caller's lookups
    // fail as mismatches instead of throwing.
    const auto posts = tool_.Posts();
    EXPECT_EQ(posts.size(), 1u);
    return posts.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(posts[0].Body);
  }

  dev_tool::testing::StandInTool tool_;
  router::testing::Stack stack_{"dev"};
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(DevtMiddlewareTest, EveryRequestReportsItsRecordWithItsParent) {
  // The devt_parent_uid header becomes parent_uid, the generated uid is 36 characters long, and
  // the query's x appears under route_info Params.
  const auto response = handle(Req("GET", "/ping?x=1", {{"devt_parent_uid", "abc"}}));
  EXPECT_EQ(response.status, 200);
  const auto sent = report();
  std::vector<std::string> keys;
  for (const auto& [key, value] : sent.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"uid", "timestamp", "parent_uid", "logs", "route_info",
                                            "form_bag"}));
  EXPECT_EQ(sent["parent_uid"], "abc");
  EXPECT_EQ(sent["uid"].get<std::string>().size(), 36u);
  EXPECT_EQ(sent["route_info"]["Params"], nlohmann::ordered_json({{"x", "1"}}));
  // Searching the raw body checks the compact form that was actually sent, not just the parsed
  // values.
  EXPECT_NE(tool_.Posts()[0].Body.find(R"("parent_uid":"abc")"), std::string::npos);
}

TEST_F(DevtMiddlewareTest, ALoginRecordHidesThePassword) {
  // Secrets in the form body and in the query string, including the percent-encoded
  // form[new_password] key, appear as "[REDACTED]" in Params and nowhere in the raw body.
  handle(Req("POST", "/auth/login?token=tok-secret", {{"Content-Type", "application/x-www-form-urlencoded"}},
             "username=admin&password=admin-password&form%5Bnew_password%5D=new-secret-1"));
  const auto params = report()["route_info"]["Params"];
  EXPECT_EQ(params["username"], "admin");
  for (const char* key : {"password", "form[new_password]", "token"}) {
    EXPECT_EQ(params[key], "[REDACTED]") << key;
  }
  const std::string body = tool_.Posts()[0].Body;
  for (const char* secret : {"admin-password", "new-secret-1", "tok-secret"}) {
    EXPECT_EQ(body.find(secret), std::string::npos) << secret;
  }
}

TEST_F(DevtMiddlewareTest, PagesStillAnswerWhenTheToolFailsOrIsDown) {
  // The tool first answers 500 and then goes down, and "/ping" answers normally both times.
  tool_.AnswerWith(500);
  EXPECT_EQ(handle(Req("GET", "/ping")).status, 200);
  tool_.GoDown();
  const auto response = handle(Req("GET", "/ping"));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, R"({"message":"pong"})");
}

// The tool's answer is not used: one without an id still took the report.
TEST_F(DevtMiddlewareTest, OnlyAReportTheToolDidNotTakeIsWarnedAbout) {
  struct Case {
    int status;
    std::string answer;
    bool warned;
  };
  // The warned cases are the 500 status and the body that is not JSON. Every 200 JSON answer
  // passes quietly, whatever its id.
  for (const Case& k : {Case{200, "{}", false}, Case{200, R"({"id":""})", false},
                        Case{200, R"({"id":"r2","other":1})", false}, Case{500, "{}", true},
                        Case{200, "not json", true}}) {
    tool_.AnswerWith(k.status, k.answer);
    ::testing::internal::CaptureStdout();
    const auto response = engine_->Handle(Req("GET", "/ping"));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(out.find("Cannot send log report to devt") != std::string::npos, k.warned)
        << k.status << " " << k.answer << "\n" << out;
  }
}

}  // namespace
}  // namespace middlewares
