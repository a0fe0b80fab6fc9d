/*
 * Holds the shared base component for a date-time input; the struct declares nothing else.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::atoms::inputs {

struct DatetimeInputCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::inputs
