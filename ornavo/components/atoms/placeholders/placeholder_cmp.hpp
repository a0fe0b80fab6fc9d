/*
 * A struct whose only member is a shared pointer to a const Component.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::placeholders {

struct PlaceholderCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::placeholders
