#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::atoms::shows {

struct RichTextShowCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::atoms::shows
