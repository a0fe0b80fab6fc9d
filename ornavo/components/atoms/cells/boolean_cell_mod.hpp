#pragma once

#include <string>

namespace components::atoms::cells {

// The options of a boolean cell.
struct BooleanCellMod {
  bool Value = false;
  // Colour names of the style sheet, used as "text-" and the name.
  std::string TrueColor = "";
  std::string FalseColor = "";
};

}  // namespace components::atoms::cells
