#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/json_cell_mod.hpp"

namespace components::atoms::cells {

// A JSON document behind an "Open text" link, shown as it is.
struct JsonCellCmp {
  std::shared_ptr<const components::Component> Component;

  JsonCellMod Mod() const { return JsonCellMod{}; }
  goc::HTML H(const JsonCellMod& mod) const;
  goc::HTML JsonCell(std::string value) const;
};

}  // namespace components::atoms::cells
