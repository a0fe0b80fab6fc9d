/*
 * Holds the element-building component cards are drawn with, through a changeable shared pointer.
 */
#pragma once

#include <memory>

#include "ornavo/components/Component.hpp"

namespace components::organisms::cards {

struct CardCmp {
  std::shared_ptr<components::Component> Component;
};

}  // namespace components::organisms::cards
