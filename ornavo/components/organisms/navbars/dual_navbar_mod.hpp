#pragma once

#include <memory>
#include <vector>

#include "ornavo/components/organisms/menus/menu_item.hpp"
#include "ornavo/components/organisms/navbars/breadcrumb_item.hpp"

namespace components::organisms::navbars {

struct DualNavbarMod {
  // Entries of the menu column, in order.
  std::vector<std::shared_ptr<menus::MenuItem>> MenuItems = {};
  // Entries of the breadcrumb column, in order; the last has no line to a next dot.
  std::vector<std::shared_ptr<BreadcrumbItem>> BreadcrumbItems = {};
  // The panel is open when the page loads.
  bool OpenWhenCreated = false;
};

}  // namespace components::organisms::navbars
