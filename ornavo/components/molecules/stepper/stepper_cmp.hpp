/*
 * Holds the shared element-building component that stepper parts are drawn with.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::molecules::stepper {

struct StepperCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::molecules::stepper
