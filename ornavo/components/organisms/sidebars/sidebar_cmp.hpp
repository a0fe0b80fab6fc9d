/*
 * Holds only the base component, through a shared pointer to const.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::organisms::sidebars {

struct SidebarCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::organisms::sidebars
