#include "src/lib/dev_tool/dev_tool.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "src/lib/engine/engine.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace dev_tool {
namespace {

// A request context that answers only "uid".
struct UidContext : ctx::Context {
  std::any uid;
  explicit UidContext(std::string id) : uid(std::move(id)) {}
  const std::any* Value(std::string_view key) const override {
    return key == "uid" ? &uid : nullptr;
  }
};

// A stand-in for the development tool on a local port, answering with a fixed status.
class FakeTool {
 public:
  explicit FakeTool(int status) {
    server_.POST("/exchange/new-report", [this, status](engine::Context& c) {
      projectId_ = c.Query("project_id");
      body_ = c.Body();
      c.Data(status, "application/json", R"({"id":"r1"})");
    });
    EXPECT_EQ(server_.Bind("127.0.0.1", 0), nullptr);
    port_ = server_.BoundPort();
    // The socket listens from the bind on, so posts queue until the loop runs.
    thread_ = std::thread([this] { server_.ServeBound(); });
  }
  ~FakeTool() {
    server_.Stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& ProjectId() const { return projectId_; }
  const std::string& Body() const { return body_; }

 private:
  engine::Engine server_{engine::ServerOptions{.threads = 1}};
  int port_ = 0;
  std::thread thread_;
  std::string projectId_, body_;
};

TEST(DevToolTest, RecordsAreKeptPerUidAndMadeOnce) {
  router::testing::Stack stack("dev");
  DevTool& tool = *stack.DevTool;
  const RecordPtr shared = tool.GetCurrentRecord(ctx::Background());
  EXPECT_EQ(shared->Uid, "");
  EXPECT_EQ(tool.GetCurrentRecord(ctx::Background()), shared);
  const UidContext u1("u1");
  const RecordPtr first = tool.GetCurrentRecord(u1);
  EXPECT_TRUE(first->Logs.empty());
  stack.Logger->SetProfiling(true);
  ::testing::internal::CaptureStdout();
  stack.Logger->Info(u1, "hello");
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(tool.GetCurrentRecord(u1), first);
  ASSERT_EQ(first->Logs.size(), 1u);
  EXPECT_EQ(first->Logs.front()->Text, "hello");
  EXPECT_EQ(tool.Data.State->Records.size(), 2u);
}

TEST(DevToolTest, SendingPostsTheRecordInDevelopmentOnly) {
  FakeTool ok(200);
  for (const std::string env : {"prod", "test"}) {
    router::testing::Stack stack(env);
    stack.Os->Env["DEVT_URL"] = ok.Url();
    EXPECT_EQ(stack.DevTool->SendRecord(UidContext("u1")), nullptr);
    EXPECT_EQ(ok.Body(), "") << env;
  }
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = ok.Url();
  const UidContext u1("u1");
  stack.DevTool->GetCurrentRecord(u1)->RouteInfo.Params = {{"b", "2"}, {"a", "1"}};
  EXPECT_EQ(stack.DevTool->SendRecord(u1), nullptr);
  EXPECT_EQ(ok.ProjectId(), "p7");
  EXPECT_TRUE(std::regex_match(
      ok.Body(),
      std::regex(R"(\{"uid":"u1","timestamp":"[0-9T:.Z-]+","parent_uid":"","logs":null,)"
                 R"("route_info":\{"Route":"","RouteUrl":"","RouteMethod":"","Mae":"","MaeIn":"",)"
                 R"("MaeOut":"","Duration":"","Params":\{"a":"1","b":"2"\}\},"form_bag":null\})")))
      << ok.Body();
}

TEST(DevToolTest, AnUnhappyToolOrAMissingProjectFileIsReturnedAsAnError) {
  FakeTool failing(500);
  router::testing::Stack stack("dev");
  stack.Os->Env["DEVT_URL"] = failing.Url();
  auto err = stack.DevTool->SendRecord(UidContext("u1"));
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Text, "received non-200 response: 500");
  stack.Os->Env["DEVT_URL"] = "http://127.0.0.1:1";
  err = stack.DevTool->SendRecord(UidContext("u1"));
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Text, "cannot send the report to new-report");
  router::testing::Stack bare("dev");
  bare.Os->Files.clear();
  EXPECT_NE(bare.DevTool->SendRecord(UidContext("u1")), nullptr);
}

}  // namespace
}  // namespace dev_tool
