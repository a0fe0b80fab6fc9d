/*
 * ButtonsGroupAlpCmp carries a single shared, read-only handle to a component and declares no
 * methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::buttons_groups {

struct ButtonsGroupAlpCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::buttons_groups
