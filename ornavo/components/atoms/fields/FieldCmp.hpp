/*
 * FieldCmp holds a shared handle to a mutable component and declares no methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::atoms::fields {

struct FieldCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::fields
