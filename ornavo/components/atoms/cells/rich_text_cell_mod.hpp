#pragma once

#include <string>

namespace components::atoms::cells {

// The options of a long-text cell.
struct RichTextCellMod {
  std::string Value = "";
};

}  // namespace components::atoms::cells
