/*
 * Mounts a flash route over the fake action and posts to it: the answer is an empty 200 page,
 * while the action's messages stay in the session for the next page to show.
 */
#include "src/app/routing/app_routes/flash_route.hpp"

#include <gtest/gtest.h>

#include "tests/src/app/routing/app_routes/fixtures.hpp"

namespace app_routes {
namespace {

// Mounted under the "/app" group, the name "fake-instruct" becomes the path /app/fake-instruct.
struct FakeInstructAppRoute final : FlashRoute<"fake-instruct", testing::Mae> {};

TEST(FlashRouteTest, KeepsTheMessagesAndAnswersAnEmptyPage) {
  testing::RouteStage stage;
  stage.Action->Messages = {"Instructed"};
  auto route = std::make_shared<FakeInstructAppRoute>();
  route->AppRoute = stage.App;
  route->Action = stage.Action;
  stage.Mount(route);
  const auto r = stage.Send("POST", "/app/fake-instruct");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "");
  EXPECT_EQ(stage.FlashesAfter(r), "[Instructed]");
}

}  // namespace
}  // namespace app_routes
