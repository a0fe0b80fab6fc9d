/*
 * Holds the shared element-building component that navbar parts are drawn with.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::molecules::navbars {

struct NavbarCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::molecules::navbars
