#include "src/lib/web_server/web_server.hpp"

#include <gtest/gtest.h>

#include "src/lib/error/error.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"
#include "tests/src/lib/router/stack.hpp"

namespace {

// The settings come from the given environment; the engine from a root router of its own.
web_server::WebServer makeServer(std::shared_ptr<middlewares::testing::FakeOs> os =
                                     std::make_shared<middlewares::testing::FakeOs>()) {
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
  auto err = erro::As(server.ListenAndServe(ctx::Background()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\x1b[34m[info]\x1b[0m Starting web server on not-a-port\n");
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->Text, "cannot run web router");
  EXPECT_EQ(err->Kvts.at(0).Value, "not-a-port");
  EXPECT_EQ(err->Prev->Error(), "listen tcp: address 0.0.0.0:not-a-port: invalid port");
}

}  // namespace
