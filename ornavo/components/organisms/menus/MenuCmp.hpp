/*
 * Holds a navbar component and the base component through shared pointers to non-const objects; no
 * methods are declared.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/molecules/navbars/NavbarCmp.hpp"

namespace components::organisms::menus {

struct MenuCmp {
  std::shared_ptr<components::molecules::navbars::NavbarCmp> Navbar;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::menus
