/*
 * Holds a navbar component and the base component through shared pointers to const, so neither can
 * be changed through it.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/molecules/navbars/navbar_cmp.hpp"

namespace components::organisms::menus {

struct MenuCmp {
  std::shared_ptr<const components::molecules::navbars::NavbarCmp> Navbar;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::organisms::menus
