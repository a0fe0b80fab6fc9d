/*
 * Checks that Router mounts routes inside an engine group and records them for the dev tool. SetUp
 * adds four fake routes to an "/app" group that sits behind a header-setting middleware. Each test
 * then sends requests through stage_ and checks the status, body and group header. In "dev" run
 * mode exactly one dev-tool record is expected, holding the route class name, URL, method, the
 * type names of the input and output records, and a duration. In "test" mode, or when a route
 * fails, the record list must stay empty.
 */
#include "src/lib/router/router.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "src/lib/error/error.hpp"
#include "tests/src/lib/route/fixtures.hpp"

namespace router {
namespace {

using route::testing::ScopedRunMode;

// Empty marker types: the tests check only their type names, which show up in RouteInfo.MaeIn and
// RouteInfo.MaeOut.
struct ShowThingMaeIn {};
struct ShowThingMaeOut {};
struct CreateThingMaeIn {};

class ShowThingAppRoute : public route::Route {
 public:
  // Writes the response and returns both records, so a dev-mode record names ShowThingMaeIn and
  // ShowThingMaeOut.
  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    c.String(200, "shown at " + c.FullPath());
    return {std::make_shared<ShowThingMaeIn>(), std::make_shared<ShowThingMaeOut>()};
  }
  std::string GetMethod() const override { return "GET"; }
  std::string GetRoutePath() const override { return "show-thing"; }
};

// A write route that answers without an output record.
class CreateThingAppRoute : public route::Route {
 public:
  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    c.Redirect(302, "/app/show-thing");
    // The second element is left empty, and the test below expects an empty MaeOut name for it.
    return {std::make_shared<CreateThingMaeIn>(), {}};
  }
  std::string GetMethod() const override { return "POST"; }
  std::string GetRoutePath() const override { return "create-thing"; }
};

class HomeAppRoute : public route::Route {
 public:
  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context& c) const override {
    c.String(200, "home");
    // Returns an empty pair: no input or output record at all.
    return {};
  }
  std::string GetMethod() const override { return "GET"; }
  // An empty route path mounts the route at the group root itself, so GET "/app" reaches it.
  std::string GetRoutePath() const override { return ""; }
};

class FailingAppRoute : public route::Route {
 public:
  std::pair<route::MaeIn, route::MaeOut> Act(engine::Context&) const override {
    // The test below expects this route to answer 500 and leave no dev-tool record.
    erro::P(erro::N("action failed"));
  }
  std::string GetMethod() const override { return "GET"; }
  std::string GetRoutePath() const override { return "fail"; }
};

class RouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The router shares stage_'s config and dev tool, so any records it writes land in the state
    // that records() reads.
    const Router router{.MaeMiddleware =
                            std::make_shared<middlewares::MaeMiddleware>(middlewares::MaeMiddleware{
                                .Config = stage_.Env.Config, .DevTool = stage_.DevTool})};
    // Every route added below is mounted under "/app" and runs the group middleware first.
    engine::RouterGroup app = stage_.Engine.Group("/app");
    // Stands for the token check that the application group puts in front of its routes.
    app.Use([](engine::Context& c) {
      // A visible trace that the group middleware ran; tests check it on both GET and POST
      // answers.
      c.Header("X-Group", "checked");
      c.Next();
    });
    // Each AddRoute call mounts one route under the group for the method and path the route
    // reports.
    router.AddRoute(app, std::make_shared<ShowThingAppRoute>());
    router.AddRoute(app, std::make_shared<CreateThingAppRoute>());
    router.AddRoute(app, std::make_shared<HomeAppRoute>());
    router.AddRoute(app, std::make_shared<FailingAppRoute>());
  }

  const auto& records() const {
    // Reads the dev tool's shared record list, which the tests require to hold zero or exactly one
    // entry.
    return stage_.DevTool->Data.State->Records;
  }
  const dev_tool::RouteInfo& routeInfo() const {
    // A request in "dev" mode should leave exactly one record; the first one is returned for field
    // checks.
    EXPECT_EQ(records().size(), 1u);
    return records().front()->RouteInfo;
  }

  route::testing::Stage stage_;
};

TEST_F(RouterTest, MountsEachRouteUnderTheGroupForItsMethod) {
  const auto shown = stage_.Send("GET", "/app/show-thing");
  EXPECT_EQ(shown.status, 200);
  EXPECT_EQ(shown.body, "shown at /app/show-thing");
  EXPECT_EQ(shown.headers.Get("X-Group"), "checked");

  const auto created = stage_.Send("POST", "/app/create-thing");
  EXPECT_EQ(created.status, 302);
  EXPECT_EQ(created.headers.Get("X-Group"), "checked");

  EXPECT_EQ(stage_.Send("GET", "/app").body, "home");
  // A path that exists only for another method answers 404, so each route is mounted for its own
  // method only.
  EXPECT_EQ(stage_.Send("GET", "/app/create-thing").status, 404);
  EXPECT_EQ(stage_.Send("POST", "/app/show-thing").status, 404);
}

TEST_F(RouterTest, OutsideDevelopmentNoRecordIsTouched) {
  // Sets the run mode on the fake OS for the rest of this test; outside "dev" the dev tool records
  // nothing.
  ScopedRunMode mode(*stage_.Env.Os, "test");
  EXPECT_EQ(stage_.Send("GET", "/app/show-thing").status, 200);
  EXPECT_TRUE(records().empty());
}

TEST_F(RouterTest, InDevelopmentTheRecordNamesRouteRecordsAndDuration) {
  ScopedRunMode mode(*stage_.Env.Os, "dev");
  EXPECT_EQ(stage_.Send("GET", "/app/show-thing").status, 200);
  const dev_tool::RouteInfo& info = routeInfo();
  EXPECT_EQ(info.Route, "ShowThingAppRoute");
  EXPECT_EQ(info.RouteUrl, "/app/show-thing");
  EXPECT_EQ(info.RouteMethod, "GET");
  EXPECT_EQ(info.MaeIn, "ShowThingMaeIn");
  EXPECT_EQ(info.MaeOut, "ShowThingMaeOut");
  EXPECT_EQ(info.Mae, "");
  EXPECT_TRUE(info.Params.empty());
  // Accepts a Go-style duration such as "1h2m3.5s" or "850µs": optional hours and minutes, then a
  // decimal number with a unit.
  EXPECT_TRUE(
      std::regex_match(info.Duration, std::regex(R"(([0-9]+h)?([0-9]+m)?[0-9.]+(ns|µs|ms|s))")))
      << info.Duration;
}

TEST_F(RouterTest, InDevelopmentAMissingOutputRecordLeavesItsNameAlone) {
  ScopedRunMode mode(*stage_.Env.Os, "dev");
  EXPECT_EQ(stage_.Send("POST", "/app/create-thing").status, 302);
  const dev_tool::RouteInfo& info = routeInfo();
  EXPECT_EQ(info.Route, "CreateThingAppRoute");
  EXPECT_EQ(info.RouteUrl, "/app/create-thing");
  EXPECT_EQ(info.RouteMethod, "POST");
  EXPECT_EQ(info.MaeIn, "CreateThingMaeIn");
  EXPECT_EQ(info.MaeOut, "");
}

TEST_F(RouterTest, AFailingRouteRecordsNothing) {
  ScopedRunMode mode(*stage_.Env.Os, "dev");
  // A failing action is turned into a 500 answer, and no record is kept for it.
  EXPECT_EQ(stage_.Send("GET", "/app/fail").status, 500);
  EXPECT_TRUE(records().empty());
}

}  // namespace
}  // namespace router
