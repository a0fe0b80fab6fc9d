/*
 * Holds only the base component, through a shared pointer to non-const.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::organisms::tables {

struct KeyValueTableCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::tables
