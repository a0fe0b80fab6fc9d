#pragma once

#include <string>

namespace components::atoms::cells {

// The options of a JSON cell.
struct JsonCellMod {
  // The bytes of a JSON document, shown as they are.
  std::string Value = "";
};

}  // namespace components::atoms::cells
