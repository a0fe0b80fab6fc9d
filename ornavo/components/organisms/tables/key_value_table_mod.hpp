#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/organisms/tables/key_value_item.hpp"

namespace components::organisms::tables {

struct KeyValueTableMod {
  // In display order.
  std::vector<std::shared_ptr<KeyValueItem>> Items = {};
  // Classes of the key column.
  std::string KeyWidth = "";
  // Classes of the value column.
  std::string ValueWidth = "";
};

}  // namespace components::organisms::tables
