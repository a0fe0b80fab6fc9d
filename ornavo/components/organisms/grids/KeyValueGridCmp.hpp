/*
 * Holds the element-building component a key-value grid is drawn with.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::organisms::grids {

struct KeyValueGridCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::grids
