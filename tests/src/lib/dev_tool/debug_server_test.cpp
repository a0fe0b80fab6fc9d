/*
 * Tests the development debug server end to end. start() sets the stack's environment to a
 * system-picked port and the StandInTool's URL, shortens the heartbeat, runs the server, waits for
 * its startup log line and returns the bound port; TearDown stops the server after each fixture
 * test. The tests then talk raw HTTP to it over loopback: the event stream's greeting and
 * heartbeats, the open-gix route that posts a known node's path to the tool, the choice of port
 * from a range, the checks on DEBUG_PORT, and that no server starts outside "dev".
 */
#include "src/lib/dev_tool/debug_server.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "base/fault/raised.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/error/error.hpp"
#include "tests/src/lib/dev_tool/stand_in_tool.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"
#include "tests/src/lib/logger/stdout_tap.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace dev_tool {
namespace {

using engine::testing::Exchange;
using namespace std::chrono_literals;

// A raise of the debug server's port choice, as the error it carries.
std::shared_ptr<const erro::Error> debugServerFailure(const DevTool& tool) {
  // A bad port setting makes startWsServer throw fault::Raised; its error is unwrapped with
  // erro::As so the caller can compare Text and Kvts. A null result means the call returned
  // without raising.
  try {
    tool.startWsServer(ctx::Background());
  } catch (const fault::Raised& raised) {
    return erro::As(raised.Err());
  }
  return nullptr;
}

class DebugServerTest : public ::testing::Test {
 protected:
  // Starts the server of a development stack on a port the system picks.
  int start() {
    // "0" lets the system pick a free port, so runs never compete for a fixed one; the real port
    // is read back below.
    stack_.Os->Env["DEBUG_PORT"] = "0";
    stack_.Os->Env["DEVT_URL"] = tool_.Url();
    // A short heartbeat keeps the stream test from waiting long for its first "data: heartbeat".
    stack_.DevTool->Data.State->Heartbeat = 50ms;
    // The line comes once the server listens, right before it serves.
    logger::testing::StdoutTap tap;
    // The tap is made before the run so the startup line cannot be missed; WaitForLine blocks
    // until it appears, so GetBindingPort is read only after the bind.
    stack_.DevTool->RunDebugWsServer(ctx::Background());
    log_ = tap.WaitForLine("Dev tool SSE server started on :");
    return std::stoi(stack_.DevTool->GetBindingPort());
  }
  void TearDown() override { stack_.DevTool->StopDebugServer(); }

  testing::StandInTool tool_;
  router::testing::Stack stack_{"dev"};
  std::string log_;
};

TEST_F(DebugServerTest, StreamsItsGreetingThenHeartbeats) {
  const int port = start();
  EXPECT_NE(log_.find("Dev tool SSE server started on :" + std::to_string(port)), std::string::npos)
      << log_;
  // Reading stops at the first heartbeat, so the text holds the headers, the greeting and one
  // heartbeat.
  const std::string stream = logger::testing::StreamUntilLine(
      port, "GET /sse HTTP/1.1\r\nHost: x\r\n\r\n", "data: heartbeat\n\n");
  // rfind from position 0 checks that the stream begins with the status line.
  EXPECT_EQ(stream.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << stream;
  for (const char* header : {"Content-Type: text/event-stream\r\n", "Cache-Control: no-cache\r\n",
                             "Access-Control-Allow-Origin: *\r\n"}) {
    EXPECT_NE(stream.find(header), std::string::npos) << header;
  }
  const std::size_t greeting = stream.find("data: Debug server connected\n\n");
  ASSERT_NE(greeting, std::string::npos) << stream;
  EXPECT_GT(stream.find("data: heartbeat\n\n"), greeting);
  // Any path other than the stream's is answered 404.
  EXPECT_EQ(Exchange(port, "GET", "/elsewhere").status, 404);
}

TEST_F(DebugServerTest, OpenGixAsksTheToolToOpenAKnownNode) {
  const int port = start();
  const auto options = Exchange(port, "OPTIONS", "/open-gix?id=n1");
  EXPECT_EQ(options.status, 204);
  // The preflight names the tool's URL as allowed origin, unlike the "*" on the stream.
  EXPECT_EQ(options.headers.Get("Access-Control-Allow-Origin"), tool_.Url());
  EXPECT_EQ(options.headers.Get("Access-Control-Allow-Methods"), "GET, POST, OPTIONS");
  EXPECT_EQ(options.headers.Get("Access-Control-Allow-Headers"), "Content-Type");
  // Before any page, and for an unknown or missing id: nothing to open.
  for (const char* target : {"/open-gix?id=n1", "/open-gix"}) {
    const auto answer = Exchange(port, "GET", target);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "");
  }
  {
    // GocDebug is replaced under the state's lock, since the server's thread reads it while
    // serving.
    std::lock_guard lock(stack_.DevTool->Data.State->Lock);
    stack_.DevTool->Data.State->GocDebug = std::make_shared<goc_debug::Debugging>(
        goc_debug::Debugging{{goc::Debug{"n1", "/r/page.cpp:7 (view)"}}});
  }
  EXPECT_TRUE(tool_.Posts().empty());
  // The known id makes exactly one post, carrying the project id and the node's path as JSON.
  EXPECT_EQ(Exchange(port, "GET", "/open-gix?id=n1").status, 200);
  ASSERT_EQ(tool_.Posts().size(), 1u);
  EXPECT_EQ(tool_.Posts()[0].Path, "/exchange/open-goc-x-id");
  EXPECT_EQ(tool_.Posts()[0].Body, R"j({"project_id":"p7","path":"/r/page.cpp:7 (view)"})j");
  // A failed post ends that exchange only.
  tool_.GoDown();
  // Status 0 means no HTTP answer came once the post failed; the next request, for an unknown id
  // that posts nothing, is still served.
  EXPECT_EQ(Exchange(port, "GET", "/open-gix?id=n1").status, 0);
  EXPECT_EQ(Exchange(port, "GET", "/open-gix?id=n2").status, 200);
}

TEST(DebugServerPortTest, TheRangeSkipsTakenPortsAndABadSettingIsRaised) {
  router::testing::Stack stack("dev");
  const DevTool& tool = *stack.DevTool;
  // A server bound to port 0 holds some port, so IsFree must report that port busy.
  DebugServer taken(nullptr, 0ms);
  ASSERT_EQ(taken.Bind(DevTool::kDebugHost, 0), nullptr);
  const int busy = taken.BoundPort();
  EXPECT_FALSE(DebugServer::IsFree(DevTool::kDebugHost, busy));
  // Other processes may hold ports next to it: the choice is the first free one after it.
  ASSERT_EQ(tool.SetBindingPortFromRange(busy, busy + 20), nullptr);
  const int chosen = std::stoi(tool.GetBindingPort());
  EXPECT_GT(chosen, busy);
  EXPECT_LE(chosen, busy + 20);
  // A range holding only the busy port has nothing free; the error carries both bounds as
  // start_port and end_port.
  const auto exhausted = erro::As(tool.SetBindingPortFromRange(busy, busy));
  ASSERT_NE(exhausted, nullptr);
  EXPECT_EQ(exhausted->Text, "No available ports in the range");
  EXPECT_EQ(exhausted->Kvts, (std::vector<erro::KVT>{{"start_port", std::to_string(busy), {}},
                                                     {"end_port", std::to_string(busy), {}}}));
  struct Case {
    std::string value;
    const char* text;
  };
  // Text that is not a number, or empty, is refused as invalid; 70000 and the busy port pass that
  // check but fail to bind. Every error carries the value it refused.
  for (const Case& k :
       {Case{"abc", "Invalid DEBUG_PORT env value"}, Case{"", "Invalid DEBUG_PORT env value"},
        Case{"70000", "Invalid DEBUG_PORT env value : cannot bind"},
        Case{std::to_string(busy), "Invalid DEBUG_PORT env value : cannot bind"}}) {
    stack.Os->Env["DEBUG_PORT"] = k.value;
    const auto failure = debugServerFailure(tool);
    ASSERT_NE(failure, nullptr) << k.value;
    EXPECT_EQ(failure->Text, k.text);
    EXPECT_EQ(failure->Kvts, (std::vector<erro::KVT>{{"value", k.value, {}}}));
  }
}

TEST(DebugServerPortTest, NothingStartsOutsideDevelopment) {
  for (const char* env : {"prod", "test"}) {
    router::testing::Stack stack(env);
    // In prod and test no task is started and no port bound, so GetBindingPort stays empty.
    stack.DevTool->RunDebugWsServer(ctx::Background());
    EXPECT_FALSE(stack.DevTool->Data.State->Task.joinable()) << env;
    EXPECT_EQ(stack.DevTool->GetBindingPort(), "");
  }
}

}  // namespace
}  // namespace dev_tool
