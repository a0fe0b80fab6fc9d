#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/decimal_cell_mod.hpp"

namespace components::atoms::cells {

// A number in fixed-point notation; the constructor shows two decimals.
struct DecimalCellCmp {
  std::shared_ptr<const components::Component> Component;

  DecimalCellMod Mod() const { return DecimalCellMod{}; }
  goc::HTML H(const DecimalCellMod& mod) const;
  goc::HTML DecimalCell(double value) const;
};

}  // namespace components::atoms::cells
