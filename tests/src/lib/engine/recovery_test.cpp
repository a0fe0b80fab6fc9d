/*
 * Exercises Recovery and CustomRecovery middleware: a throw inside the handler chain becomes a
 * 500, stops later handlers, leaves outer middleware such as AccessLogger seeing the final status,
 * and sends a report to the given sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "src/lib/engine/access_logger.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/engine/recovery.hpp"

namespace {

using engine::Context;
using engine::Engine;
using engine::NewRequest;

TEST(Recovery, OuterLayersSeeTheFinalStatusAndLaterHandlersDoNotRun) {
  Engine e;
  std::vector<std::string> lines;
  std::vector<std::string> reports;
  bool afterRan = false;
  // Registration order makes AccessLogger the outermost layer, so its line is written after
  // Recovery has replaced the status.
  e.Use(engine::AccessLogger([&](std::string_view line) { lines.emplace_back(line); }));
  e.Use(engine::Recovery([&](std::string_view report) { reports.emplace_back(report); }));
  e.Use([](Context& c) {
    c.Status(202);
    c.Header("X-Partial", "yes");
    // The status 202 and the X-Partial header set before this throw are expected to be dropped in
    // favour of an empty 500.
    throw fault::Raised(fault::NewPlain("db down"));
  });
  e.Use([&afterRan](Context&) { afterRan = true; });
  e.GET("/fail", [&afterRan](Context&) { afterRan = true; });
  // The token query value and the Authorization and Cookie headers carry secrets that the log line
  // must redact and the report must leave out.
  auto request = NewRequest("GET", "/fail?token=abc&x=1");
  request.headers.Add("Authorization", "Bearer secret");
  request.headers.Add("Cookie", "jwt=secret");
  const auto r = e.Handle(std::move(request));
  EXPECT_EQ(r.status, 500);
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(r.headers.Has("X-Partial"));
  EXPECT_FALSE(afterRan);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("| 500 |"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"/fail?token=[REDACTED]&x=1\""), std::string::npos) << lines[0];
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("db down"), std::string::npos);
  EXPECT_EQ(reports[0].find("secret"), std::string::npos) << reports[0];
}

TEST(Recovery, CustomHandlerAnswersAndItsOwnFailureReachesTheOuterLayer) {
  Engine e;
  auto quiet = [](std::string_view) {};
  e.Use(engine::Recovery(quiet));
  // Recovery sits outside CustomRecovery, so when this handler itself throws for "fail twice", the
  // outer layer turns it into a plain 500 with an empty body.
  e.Use(engine::CustomRecovery(quiet, [](Context& c, std::exception_ptr failure) {
    if (engine::FailureText(failure) == "fail twice") throw std::runtime_error("again");
    c.Data(500, "text/html; charset=utf-8", "<!DOCTYPE html>\n" + engine::FailureText(failure));
  }));
  e.GET("/once", [](Context&) { throw fault::Raised("bare text"); });
  e.GET("/twice", [](Context&) { throw fault::Raised("fail twice"); });
  const auto once = e.Handle(NewRequest("GET", "/once"));
  EXPECT_EQ(once.status, 500);
  EXPECT_EQ(once.body, "<!DOCTYPE html>\nbare text");
  const auto twice = e.Handle(NewRequest("GET", "/twice"));
  EXPECT_EQ(twice.status, 500);
  EXPECT_TRUE(twice.body.empty());
}

TEST(Recovery, AnAnswerWrittenBeforeTheFailureKeepsItsStatusAndBody) {
  Engine e;
  std::vector<std::string> reports;
  e.Use(engine::Recovery([&](std::string_view report) { reports.emplace_back(report); }));
  // Writing 400 before throwing shows that Recovery keeps an answer already written instead of
  // replacing it with 500, while still reporting the failure.
  e.GET("/late", [](Context& c) {
    c.String(400, "bad body");
    throw fault::Raised("reading failed");
  });
  const auto r = e.Handle(NewRequest("GET", "/late"));
  EXPECT_EQ(r.status, 400);
  EXPECT_EQ(r.body, "bad body");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("reading failed"), std::string::npos);
}

}  // namespace
