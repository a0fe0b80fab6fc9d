/*
 * Holds the shared element-building component that tab parts are drawn with.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::tabs {

struct TabCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::tabs
