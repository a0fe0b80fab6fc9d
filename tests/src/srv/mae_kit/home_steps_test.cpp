/*
 * Checks that the home action counts the rows of each kind, by storing a few rows and comparing
 * all seven counts after each step.
 */
#include "src/srv/mae_kit/home_steps.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/src/srv/mae_kit/action_fixture.hpp"

namespace {

std::vector<std::int64_t> homeCounts(action_test::Actions& a) {
  auto [out, err] = a.c.HomeMae->Act(ctx::Background(), std::make_shared<mae::HomeMae::In>());
  EXPECT_EQ(err, nullptr);
  EXPECT_TRUE(out->Success);
  const auto& r = out->Response;
  // The order is fixed: garden, garden task, plant, plant task, plantation, seed program, user.
  // The expected vectors in the test follow it.
  return {r.GardenCount,    r.GardenTaskCount,  r.PlantCount, r.PlantTaskCount,
          r.PlantationCount, r.SeedProgramCount, r.UserCount};
}

TEST(HomeStepsTest, CountsEveryRowOfEachKind) {
  action_test::Actions a;
  EXPECT_EQ(homeCounts(a), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0, 0}));
  a.Store<mdl::Garden>(*a.c.GardenHandler, "g");
  EXPECT_EQ(homeCounts(a), (std::vector<std::int64_t>{1, 0, 0, 0, 0, 0, 0}));
  a.Store<mdl::User>(*a.c.UserHandler, "u");
  a.Store<mdl::User>(*a.c.UserHandler, "v");
  a.Store<mdl::Plant>(*a.c.PlantHandler, "p");
  // Two users and one plant are added, and the earlier garden still counts, so the counts are
  // cumulative.
  EXPECT_EQ(homeCounts(a), (std::vector<std::int64_t>{1, 0, 1, 0, 0, 0, 2}));
}

}  // namespace
