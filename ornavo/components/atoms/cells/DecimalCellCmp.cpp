/*
 * Draws a decimal cell by passing "span" and goc::FixedDecimal of the value and precision to the
 * component's H; DecimalCell always asks for two digits.
 */
#include "ornavo/components/atoms/cells/DecimalCellCmp.hpp"
#include "ornavo/goc/FixedDecimal.hpp"

#include "ornavo/components/atoms/cells/CellTexts.hpp"

namespace components::atoms::cells {

goc::HTML DecimalCellCmp::H(const DecimalCellMod& mod) const {
  return Component->H("span", goc::FixedDecimal(mod.Value, mod.Precision));
}

goc::HTML DecimalCellCmp::DecimalCell(double value) const {
  return H(DecimalCellMod{.Value = value, .Precision = 2});
}

}  // namespace components::atoms::cells
