/*
 * A struct whose only member is a shared pointer to a mutable Component.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::atoms::shows {

struct RichTextShowCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::shows
