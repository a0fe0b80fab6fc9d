/*
 * Holds the shared element-building component that tree parts are drawn with.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::molecules::trees {

struct TreeCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::molecules::trees
