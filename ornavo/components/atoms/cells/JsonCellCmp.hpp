/*
 * JsonCellCmp holds a shared handle to a mutable component and declares no methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::atoms::cells {

struct JsonCellCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::cells
