/*
 * Carries the key-value items a grid is drawn from, each item held through a shared pointer.
 */
#pragma once

#include <memory>
#include <vector>

#include "ornavo/components/organisms/grids/key_value_item.hpp"

namespace components::organisms::grids {

struct KeyValueGridMod {
  // In display order.
  std::vector<std::shared_ptr<KeyValueItem>> Items = {};
};

}  // namespace components::organisms::grids
