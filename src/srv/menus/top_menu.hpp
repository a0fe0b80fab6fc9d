/*
 * Declares the holder of the top bar's entries: GetMenuItems reads AppUrler to build three new
 * items on each call, so AppUrler must be set first.
 */
#pragma once

#include <memory>
#include <vector>

#include "ornavo/components/organisms/menus/menu_item.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace menus {

// The entries of the top bar's menu.
struct TopMenu {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;

  std::vector<std::shared_ptr<components::organisms::menus::MenuItem>> GetMenuItems() const;

  TAVORO_FIELDS(AppUrler, Kit)
};

}  // namespace menus
