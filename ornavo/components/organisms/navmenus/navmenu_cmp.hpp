/*
 * Holds the base component and an icon component through shared pointers to const; designated
 * initializers go Component, then Icon.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::organisms::navmenus {

struct NavmenuCmp {
  std::shared_ptr<const components::Component> Component;
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
};

}  // namespace components::organisms::navmenus
