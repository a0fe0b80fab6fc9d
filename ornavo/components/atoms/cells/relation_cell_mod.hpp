#pragma once

#include <string>

namespace components::atoms::cells {

// The options of a link to a related entity.
struct RelationCellMod {
  // The id the cell stands for; not shown.
  std::string Value = "";
  std::string Text = "";
  std::string Url = "";
};

}  // namespace components::atoms::cells
