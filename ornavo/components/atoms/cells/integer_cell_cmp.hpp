/*
 * IntegerCellCmp keeps one shared, read-only component; Mod yields a zeroed options record, H
 * draws from a record and IntegerCell builds that record from a bare number.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/integer_cell_mod.hpp"

namespace components::atoms::cells {

// A whole number in decimal.
struct IntegerCellCmp {
  std::shared_ptr<const components::Component> Component;

  IntegerCellMod Mod() const { return IntegerCellMod{}; }
  goc::HTML H(const IntegerCellMod& mod) const;
  goc::HTML IntegerCell(std::int64_t value) const;
};

}  // namespace components::atoms::cells
