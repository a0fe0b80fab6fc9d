#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/organisms/tables/key_value_item.hpp"
#include "ornavo/components/organisms/tables/key_value_table_mod.hpp"

namespace components::organisms::tables {

struct KeyValueTableCmp {
  std::shared_ptr<const components::Component> Component;

  using Items = std::vector<std::shared_ptr<KeyValueItem>>;

  KeyValueTableMod Mod() const { return {}; }
  Items NewItems() const { return {}; }
  // The list with one more item at its end; callers go on with the returned list.
  Items AppendItem(Items items, std::string key, goc::HTML value) const;
  goc::HTML KeyValueTable(Items items, std::string keyWidth, std::string valueWidth) const;
  goc::HTML H(const KeyValueTableMod& mod) const;
};

}  // namespace components::organisms::tables
