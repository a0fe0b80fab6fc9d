/*
 * Checks that AppUrler builds paths under /app/ from kebab-case page names. Show and delete pages
 * put the id in id=, while edit and update pages put it in form[id]=. Extra query pairs come after
 * the id, joined with &, and brackets and slashes stay as written.
 */
#include "src/srv/urlers/app_urler.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AppUrler, BuildsEveryKindOfPage) {
  const urlers::AppUrler u;
  struct Case {
    std::string got, want;
  };
  // Each row pairs a built URL with the literal string it must equal.
  const Case cases[] = {
      {u.Home(), "/app/"},
      {u.DisplayWeatherForecast(), "/app/display-weather-forecast"},
      {u.SeeRenewOrders(), "/app/see-renew-orders"},
      {u.PerformRenewOrders({{"step", "2"}}), "/app/perform-renew-orders?step=2"},
      {u.ListGardens(), "/app/list-gardens"},
      {u.ListGardenTasks({{"filters[fields][garden_id][eq]", "7"}}),
       "/app/list-garden-tasks?filters[fields][garden_id][eq]=7"},
      {u.NewGardenTask({{"form[garden_id]", "7"}}), "/app/new-garden-task?form[garden_id]=7"},
      {u.CreatePlantation(), "/app/create-plantation"},
      {u.ShowGarden("7"), "/app/show-garden?id=7"},
      {u.ShowSeedProgram("4"), "/app/show-seed-program?id=4"},
      {u.ShowPlant("12", {{"tab", "tasks"}}), "/app/show-plant?id=12&tab=tasks"},
      {u.EditGarden("7"), "/app/edit-garden?form[id]=7"},
      {u.UpdateUser("3"), "/app/update-user?form[id]=3"},
      {u.DeleteUser("3"), "/app/delete-user?id=3"},
      {u.EditPlantTask("9", {{"redirect", "/app/"}}),
       "/app/edit-plant-task?form[id]=9&redirect=/app/"},
      {u.ListSeedPrograms(), "/app/list-seed-programs"},
      {u.ListUsers(), "/app/list-users"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
