#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/organisms/grids/key_value_grid_mod.hpp"
#include "ornavo/components/organisms/grids/key_value_item.hpp"

namespace components::organisms::grids {

struct KeyValueGridCmp {
  std::shared_ptr<const components::Component> Component;

  using Items = std::vector<std::shared_ptr<KeyValueItem>>;

  KeyValueGridMod Mod() const { return {}; }
  Items NewItems() const { return {}; }
  // The list with one more item at its end; callers go on with the returned list.
  Items AppendItem(Items items, std::string key, goc::HTML value) const;
  goc::HTML KeyValueGrid(Items items) const;
  goc::HTML H(const KeyValueGridMod& mod) const;
};

}  // namespace components::organisms::grids
