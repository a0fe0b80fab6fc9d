/*
 * Holds icon, link and base components through shared pointers to const; designated initializers
 * must follow the order Icon, Link, Component.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/components/atoms/links/link_cmp.hpp"

namespace components::organisms::navbars {

struct NavbarCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::atoms::links::LinkCmp> Link;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::organisms::navbars
