/*
 * Holds an icon component and the base component through shared pointers to const; it declares no
 * methods of its own.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::organisms::key_point {

struct KeyPointCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::organisms::key_point
