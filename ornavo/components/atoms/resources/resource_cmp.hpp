/*
 * A struct holding nothing but a shared pointer to a const Component.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::resources {

struct ResourceCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::resources
