/*
 * Holds the shared icon component and base component for an integer input; the struct declares no
 * methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::atoms::inputs {

struct IntegerInputAlpCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::inputs
