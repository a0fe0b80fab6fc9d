/*
 * Holds the shared resource component and base component for a rich text input; the struct
 * declares no methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/resources/resource_cmp.hpp"

namespace components::atoms::inputs {

struct RichTextInputCmp {
  std::shared_ptr<const components::atoms::resources::ResourceCmp> Resource;
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::atoms::inputs
