#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/boolean_cell_mod.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::atoms::cells {

// A check mark or a crossed circle in the colour of the value.
struct BooleanCellCmp {
  std::shared_ptr<const components::Component> Component;
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;

  BooleanCellMod Mod() const { return BooleanCellMod{}; }
  goc::HTML H(const BooleanCellMod& mod) const;
  goc::HTML BooleanCell(bool value) const;
};

}  // namespace components::atoms::cells
