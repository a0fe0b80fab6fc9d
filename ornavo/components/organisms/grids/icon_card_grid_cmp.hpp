/*
 * Bundles the icon, link and element-building components an icon card grid is drawn with, shared
 * through pointers to objects it may change.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/components/atoms/links/link_cmp.hpp"

namespace components::organisms::grids {

struct IconCardGridCmp {
  std::shared_ptr<components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<components::atoms::links::LinkCmp> Link;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::grids
