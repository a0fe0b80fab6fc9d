/*
 * Holds the shared resource component and base component that a rich text input draws on; the
 * struct declares no methods.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/resources/ResourceCmp.hpp"

namespace components::atoms::inputs {

struct RichTextInputCmp {
  std::shared_ptr<components::atoms::resources::ResourceCmp> Resource;
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::inputs
