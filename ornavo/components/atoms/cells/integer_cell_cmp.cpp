/*
 * Writes an integer cell: std::to_string gives plain decimal, as -42 or 1000 with no separators,
 * handed with "span" to the component.
 */
#include "ornavo/components/atoms/cells/integer_cell_cmp.hpp"

#include <string>

namespace components::atoms::cells {

goc::HTML IntegerCellCmp::H(const IntegerCellMod& mod) const {
  return Component->H("span", std::to_string(mod.Value));
}

goc::HTML IntegerCellCmp::IntegerCell(std::int64_t value) const {
  return H(IntegerCellMod{.Value = value});
}

}  // namespace components::atoms::cells
