/*
 * One menu entry; the dual navbar draws Name as link text and Url as its href.
 */
#pragma once

#include <string>

namespace components::organisms::menus {

struct MenuItem {
  std::string Key;
  std::string Name;
  std::string Url;
};

}  // namespace components::organisms::menus
