/*
 * Checks that TopMenu, built with a default AppUrler and no Kit, returns exactly three items, each
 * with an empty Key, in the order listed, with the names and URLs given below.
 */
#include "src/srv/menus/top_menu.hpp"

#include <gtest/gtest.h>

namespace menus {
namespace {

TEST(TopMenuTest, GardensPlantTasksAndSettings) {
  const TopMenu menu{.AppUrler = std::make_shared<urlers::AppUrler>(), .Kit = nullptr};
  const auto items = menu.GetMenuItems();
  ASSERT_EQ(items.size(), 3u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Gardens", "/app/list-gardens"},
      {"Plant Tasks", "/app/list-plant-tasks"},
      {"Settings", "/app/list-plant-tasks"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(items[i]->Key, "");
    EXPECT_EQ(items[i]->Name, expected[i].first);
    EXPECT_EQ(items[i]->Url, expected[i].second);
  }
}

}  // namespace
}  // namespace menus
