/*
 * Tests the RedirectRoute template with fake actions whose default targets are the home page and
 * the garden list. redirectRouteOf wires the stage's App, a fresh AppUrler and the stage's Action,
 * then mounts the route. On success the action's messages are flashed and the answer is a 302 to
 * the default target. An action output carrying an operation redirects to that operation's page
 * unless a redirect is given. An action error is raised as a bare 500 with no Location header and
 * no flash.
 */
#include "src/app/routing/app_routes/redirect_route.hpp"

#include <gtest/gtest.h>

#include "src/app/routing/app_routes/targets.hpp"
#include "tests/src/app/routing/app_routes/fixtures.hpp"

namespace app_routes {
namespace {

using testing::Mae;

struct FakePerformAppRoute final
    : RedirectRoute<"fake-perform", Mae, ToPage<&urlers::AppUrler::Home>> {};
// Adds ReadsId so the id comes from the query, as in "fake-delete?id=4".
struct FakeDeleteAppRoute final
    : RedirectRoute<"fake-delete", Mae, ToPage<&urlers::AppUrler::ListGardens>, ReadsId> {};

template <class R>
std::shared_ptr<R> redirectRouteOf(testing::RouteStage& stage) {
  auto route = std::make_shared<R>();
  route->AppRoute = stage.App;
  route->AppUrler = std::make_shared<urlers::AppUrler>();
  route->Action = stage.Action;
  return stage.Mount(route);
}

TEST(RedirectRouteTest, ASuccessFlashesAndRedirectsToTheDefaultTarget) {
  testing::RouteStage stage;
  stage.Action->Messages = {"Deleted"};
  redirectRouteOf<FakeDeleteAppRoute>(stage);
  // Both routes share one stage and one action, so "Deleted" is set for both.
  redirectRouteOf<FakePerformAppRoute>(stage);
  const auto deleted = stage.Send("POST", "/app/fake-delete?id=4");
  EXPECT_EQ(deleted.status, 302);
  EXPECT_EQ(deleted.headers.Get("Location"), "/app/list-gardens");
  EXPECT_EQ(stage.FlashesAfter(deleted), "[Deleted]");
  const auto performed = stage.Send("POST", "/app/fake-perform");
  // The home target resolves to "/app/", with the trailing slash.
  EXPECT_EQ(performed.headers.Get("Location"), "/app/");
  // Redirect routes answer POST only.
  EXPECT_EQ(stage.Send("GET", "/app/fake-perform").status, 404);
}

// An action that starts a long-running operation.
struct OpMae : testing::FakeMae {
  std::pair<std::shared_ptr<Out>, fault::ErrorPtr> Act(const ctx::Context& c,
                                                       std::shared_ptr<In> in) const {
    auto answer = FakeMae::Act(c, std::move(in));
    // Keeps the base output and attaches an operation with a fixed id, so the test can predict the
    // Location header.
    answer.first->Extra.Op = std::make_shared<op::Op>();
    answer.first->Extra.Op->Id = "op-9";
    return answer;
  }
};

}  // namespace
}  // namespace app_routes

// Invoked at file scope, with the namespaces closed around it, naming the namespace and the type.
TAVORO_SERVICE_NAME(app_routes, OpMae);

namespace app_routes {
namespace {

TEST(RedirectRouteTest, ALongRunningOperationIsFollowedOnItsPage) {
  struct OpAppRoute final
      : RedirectRoute<"fake-op", Named<OpMae>, ToPage<&urlers::AppUrler::Home>> {};
  testing::RouteStage stage;
  auto route = std::make_shared<OpAppRoute>();
  route->AppRoute = stage.App;
  route->AppUrler = std::make_shared<urlers::AppUrler>();
  route->Action = std::make_shared<OpMae>();
  stage.Mount(route);
  // Without a redirect parameter the operation page wins over the home target; with
  // "redirect=/app/" the given target is used instead.
  EXPECT_EQ(stage.Send("POST", "/app/fake-op").headers.Get("Location"), "/display-op?id=op-9");
  EXPECT_EQ(stage.Send("POST", "/app/fake-op?redirect=/app/").headers.Get("Location"), "/app/");
}

TEST(RedirectRouteTest, AnErrorIsRaisedAndNothingIsFlashed) {
  testing::RouteStage stage;
  stage.Action->Error = erro::N("No entity");
  stage.Action->Messages = {"Not kept"};
  redirectRouteOf<FakeDeleteAppRoute>(stage);
  const auto r = stage.Send("POST", "/app/fake-delete?id=404");
  EXPECT_EQ(r.status, 500);
  // No Location is set and the messages stay unflashed, because the error is raised before either
  // happens.
  EXPECT_EQ(r.headers.Get("Location"), "");
  EXPECT_EQ(stage.FlashesAfter(r), "");
}

}  // namespace
}  // namespace app_routes
