/*
 * Checks the WebServer's port choice, its error on an unusable port, and serving on port 0.
 * makeServer builds a server whose config reads the environment from a fake OS and whose engine is
 * a root router over a shared test router stack. Setup runs before GetPort or ListenAndServe in
 * each test, so that the port is settled first.
 */
#include "src/lib/web_server/web_server.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "src/lib/error/error.hpp"
#include "tests/src/lib/engine/loopback_client.hpp"
#include "tests/src/lib/logger/stdout_tap.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace {

// The settings come from the given environment; the engine from a root router of its own.
web_server::WebServer makeServer(std::shared_ptr<middlewares::testing::FakeOs> os =
                                     std::make_shared<middlewares::testing::FakeOs>()) {
  // The stack is static, so every server in this file shares one stack, and MountEverywhere runs
  // on it at each makeServer call.
  static router::testing::Stack stack("prod");
  stack.MountEverywhere(std::make_shared<router::testing::Stack::Nothing>());
  auto config = std::make_shared<config::Config>();
  config->OperatingSystemInterface = std::move(os);
  auto root = std::make_shared<router::RootRouter>(stack.Root);
  return web_server::WebServer{root, config, stack.DevTool, stack.Logger, {}};
}

TEST(WebServerTest, PortFromEnvironmentOrDefault) {
  struct Case {
    const char* port;
    std::string expected;
  };
  // An unset PORT and an empty PORT both fall back to 8032; any other value is taken as it is.
  for (const Case& k : {Case{nullptr, "8032"}, Case{"", "8032"}, Case{"9100", "9100"}}) {
    auto os = std::make_shared<middlewares::testing::FakeOs>();
    if (k.port != nullptr) os->Env["PORT"] = k.port;
    auto server = makeServer(os);
    server.Setup(ctx::Background());
    EXPECT_EQ(server.GetPort(), k.expected);
  }
  auto fixed = makeServer();
  fixed.SetPort("7001");
  fixed.Setup(ctx::Background());
  EXPECT_EQ(fixed.GetPort(), "7001");
}

TEST(WebServerTest, UnusablePortIsReturnedAsChainedError) {
  auto server = makeServer();
  server.SetPort("not-a-port");
  server.Setup(ctx::Background());
  testing::internal::CaptureStdout();
  // The start line is logged before the listen fails, so stdout holds it even though nothing is
  // served.
  auto err = erro::As(server.ListenAndServe(ctx::Background()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\x1b[34m[info]\x1b[0m Starting web server on not-a-port\n");
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Text, "cannot run web router");
  EXPECT_EQ(err->Kvts.at(0).Value, "not-a-port");
  // The listener's own error is kept as Prev under the server's message, and the first key-value
  // holds the port.
  EXPECT_EQ(err->Prev->Error(), "listen tcp: address 0.0.0.0:not-a-port: invalid port");
}

TEST(WebServerTest, PortZeroServesOnAFreePortThatTheStartLineNames) {
  auto server = makeServer();
  server.SetPort("0");
  server.Setup(ctx::Background());
  std::string log;
  std::thread serving;
  {
    logger::testing::StdoutTap tap;
    serving = std::thread([&] { EXPECT_EQ(server.ListenAndServe(ctx::Background()), nullptr); });
    // WaitForLine blocks until the start line shows up, and the tap's scope ends before the
    // request is sent.
    log = tap.WaitForLine("Starting web server on ");
  }
  const std::string port = logger::testing::AfterOnLine(log, "Starting web server on ");
  const int status =
      port.empty() ? 0 : engine::testing::Exchange(std::stoi(port), "GET", "/").status;
  // Stop makes ListenAndServe return, which the serving thread checks is nullptr, so join can
  // finish.
  server.Stop();
  serving.join();
  EXPECT_NE(port, "0");
  EXPECT_FALSE(port.empty()) << log;
  EXPECT_EQ(status, 404);
}

}  // namespace
