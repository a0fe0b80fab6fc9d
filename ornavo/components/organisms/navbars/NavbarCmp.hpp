/*
 * Holds icon, link and base components through shared pointers to non-const objects; designated
 * initializers must follow the order Icon, Link, Component.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/icons/IconCmp.hpp"
#include "ornavo/components/atoms/links/LinkCmp.hpp"

namespace components::organisms::navbars {

struct NavbarCmp {
  std::shared_ptr<components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<components::atoms::links::LinkCmp> Link;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::navbars
