#pragma once

#include <vector>

#include "ornavo/goc/html.hpp"

namespace components::atoms::dropdowns {

// The options of a dropdown.
struct DropdownMod {
  // What the user clicks to open the menu.
  goc::HTML Button = {};
  // The menu entries, in order.
  std::vector<goc::HTML> Items = {};
};

}  // namespace components::atoms::dropdowns
