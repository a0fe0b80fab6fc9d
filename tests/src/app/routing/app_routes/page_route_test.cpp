/*
 * Tests the PageRoute template with fake services. One route reads an id at "fake-show" and
 * another uses an empty path that answers at the group root. pageRouteOf wires the stage's App and
 * Action plus a fresh FakeView into a route, then mounts it on the stage's engine. The tests cover
 * the reflected field names, the method and path, rendering of the action's output with its
 * messages followed by session flashes, and a 500 answer for any action error.
 */
#include "src/app/routing/app_routes/page_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/app_routes/fixtures.hpp"

namespace app_routes {
namespace {

using testing::FakeView;
using testing::Mae;
using View = Named<FakeView>;

struct FakeShowAppRoute final : PageRoute<"fake-show", Mae, View, ReadsId> {};
struct FakeHomeAppRoute final : PageRoute<"", Mae, View> {};

template <class R>
std::shared_ptr<R> pageRouteOf(testing::RouteStage& stage) {
  auto route = std::make_shared<R>();
  route->AppRoute = stage.App;
  route->Action = stage.Action;
  route->Page = std::make_shared<FakeView>();
  // Returns whatever stage.Mount returns for the route after the route is registered.
  return stage.Mount(route);
}

TEST(PageRouteTest, NamesItsServicesMethodAndPath) {
  // Checked at compile time, so the field walk below sees every service field.
  static_assert(reflect::FieldListIsComplete<FakeShowAppRoute>());
  std::vector<std::string> names;
  reflect::ForEachField<FakeShowAppRoute>([&](auto f) { names.emplace_back(f.Name); });
  EXPECT_EQ(names, (std::vector<std::string>{"AppRoute", "FakeMae", "FakeView"}));
  const FakeShowAppRoute route;
  EXPECT_EQ(route.GetMethod(), "GET");
  EXPECT_EQ(route.GetRoutePath(), "fake-show");
}

TEST(PageRouteTest, ShowsTheViewOfTheActionsOutputWithItsMessagesThenTheFlashes) {
  testing::RouteStage stage;
  stage.Action->Messages = {"Loaded"};
  pageRouteOf<FakeShowAppRoute>(stage);
  // A helper route saves a flash into the session; its cookie is then sent with the page request.
  stage.Engine.GET("/flash", [&](engine::Context& c) {
    stage.App->SaveMessagesIntoSession(c, {testing::FakeMessage("success", "Kept")});
    c.String(200, "kept");
  });
  const auto cookie = route::testing::SessionCookieOf(stage.Send("GET", "/flash"));
  const auto page = stage.Send("GET", "/app/fake-show?id=7&x=1", {{"Cookie", cookie}});
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.headers.Get("Content-Type"), "text/html; charset=utf-8");
  // The view prints the id read from the query, an empty form and the escaped target. The action's
  // messages come before the session flashes.
  EXPECT_EQ(page.body,
            "<!DOCTYPE html>\n<p>page id=7 form= at=/app/fake-show?id=7&amp;x=1 "
            "[success:Loaded] [success:Kept]</p>");
  // The page consumed the flashes, so none remain for the next request.
  EXPECT_EQ(stage.FlashesAfter(page), "");
}

TEST(PageRouteTest, AnEmptyPathAnswersAtTheGroupAndNoOtherMethod) {
  testing::RouteStage stage;
  pageRouteOf<FakeHomeAppRoute>(stage);
  const auto home = stage.Send("GET", "/app");
  EXPECT_EQ(home.status, 200);
  EXPECT_EQ(home.body, "<!DOCTYPE html>\n<p>page id= form= at=/app</p>");
  // The empty path is routed for GET only.
  EXPECT_EQ(stage.Send("POST", "/app").status, 404);
}

TEST(PageRouteTest, AnyErrorOfTheActionIsRaisedEvenAnInvalidForm) {
  // Both a plain error and one tagged with the invalid-form kind are raised, so neither is
  // rendered as a form.
  for (auto err : {erro::N("Cannot read"), erro::NK("Invalid form", std::string(validator::kInvalidFormKind))}) {
    testing::RouteStage stage;
    stage.Action->Error = err;
    pageRouteOf<FakeShowAppRoute>(stage);
    // The engine's last resort answers a raised failure with a bare 500.
    const auto r = stage.Send("GET", "/app/fake-show?id=1");
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "");
  }
}

}  // namespace
}  // namespace app_routes
