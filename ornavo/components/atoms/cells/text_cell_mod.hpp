#pragma once

#include <string>

namespace components::atoms::cells {

// The options of a text cell.
struct TextCellMod {
  std::string Value = "";
};

}  // namespace components::atoms::cells
