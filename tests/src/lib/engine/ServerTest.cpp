/*
 * Runs one Engine on a real loopback socket and checks over HTTP, with httplib, that a second
 * Engine cannot bind the same port, that routes answer, that handlers see no transport headers
 * such as REMOTE_ADDR or LOCAL_PORT, and that an escaping exception becomes a 500 with no trace of
 * its message.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "src/lib/engine/Engine.hpp"

namespace {

using engine::Context;
using engine::Engine;

TEST(EngineServer, ServesOverASocketAndASecondBindOfThePortFails) {
  Engine first;
  first.GET("/ping", [](Context& c) { c.JSON(200, R"({"message":"pong"})"); });
  first.GET("/headers", [](Context& c) {
    std::string names;
    for (const auto& [name, value] : c.RequestHeaders().Entries()) names += name + ";";
    c.String(200, names);
  });
  first.GET("/boom", [](Context&) { throw std::runtime_error("secret detail"); });
  // Port 0 lets the system pick a free port, and BoundPort reads back which one it chose.
  ASSERT_EQ(first.Bind("127.0.0.1", 0), nullptr);
  const int port = first.BoundPort();
  std::thread serving([&first] { EXPECT_EQ(first.ServeBound(), nullptr); });

  Engine second;
  const auto failure = second.Bind("127.0.0.1", port);
  ASSERT_NE(failure, nullptr);
  EXPECT_NE(failure->Error().find("127.0.0.1:" + std::to_string(port)), std::string::npos);

  httplib::Client client("127.0.0.1", port);
  auto pong = client.Get("/ping");
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->status, 200);
  EXPECT_EQ(pong->body, R"({"message":"pong"})");
  auto headers = client.Get("/headers");
  ASSERT_TRUE(headers);
  EXPECT_EQ(headers->body.find("REMOTE_ADDR"), std::string::npos);
  EXPECT_EQ(headers->body.find("LOCAL_PORT"), std::string::npos);
  auto boom = client.Get("/boom");
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->status, 500);
  EXPECT_FALSE(boom->has_header("EXCEPTION_WHAT"));
  EXPECT_EQ(boom->body.find("secret"), std::string::npos);

  // Stop makes ServeBound return, so the serving thread can be joined before first is destroyed.
  first.Stop();
  serving.join();
}

}  // namespace
