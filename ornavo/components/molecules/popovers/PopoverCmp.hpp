/*
 * Bundles the button and element-building components a popover is drawn with, shared through
 * pointers to objects it may change.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/buttons/ButtonAlpCmp.hpp"

namespace components::molecules::popovers {

struct PopoverCmp {
  std::shared_ptr<components::atoms::buttons::ButtonAlpCmp> ButtonAlp;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::molecules::popovers
