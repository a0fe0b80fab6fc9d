#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::resources {

struct ResourceCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::resources
