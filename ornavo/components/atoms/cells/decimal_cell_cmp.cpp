/*
 * Decimal cell drawing: H sends "span" with goc::FixedDecimal(Value, Precision) to the component,
 * and DecimalCell fixes Precision at 2, where a record from Mod has 0.
 */
#include "ornavo/components/atoms/cells/decimal_cell_cmp.hpp"
#include "ornavo/goc/fixed_decimal.hpp"

#include "ornavo/components/atoms/cells/cell_texts.hpp"

namespace components::atoms::cells {

goc::HTML DecimalCellCmp::H(const DecimalCellMod& mod) const {
  return Component->H("span", goc::FixedDecimal(mod.Value, mod.Precision));
}

goc::HTML DecimalCellCmp::DecimalCell(double value) const {
  return H(DecimalCellMod{.Value = value, .Precision = 2});
}

}  // namespace components::atoms::cells
