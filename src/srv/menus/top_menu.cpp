#include "src/srv/menus/top_menu.hpp"

namespace menus {

namespace {

std::shared_ptr<components::organisms::menus::MenuItem> topMenuItem(std::string name,
                                                                    std::string url) {
  return std::make_shared<components::organisms::menus::MenuItem>(
      components::organisms::menus::MenuItem{.Name = std::move(name), .Url = std::move(url)});
}

}  // namespace

std::vector<std::shared_ptr<components::organisms::menus::MenuItem>> TopMenu::GetMenuItems() const {
  // There is no settings page yet: its entry leads to the plant-task list meanwhile.
  return {topMenuItem("Gardens", AppUrler->ListGardens()),
          topMenuItem("Plant Tasks", AppUrler->ListPlantTasks()),
          topMenuItem("Settings", AppUrler->ListPlantTasks())};
}

}  // namespace menus
