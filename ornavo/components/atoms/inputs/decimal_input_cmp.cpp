/*
 * Renders a number box for a double, written with the record's count of fraction digits;
 * DecimalInput fixes that count at 2.
 */
#include "ornavo/components/atoms/inputs/decimal_input_cmp.hpp"
#include "ornavo/goc/fixed_decimal.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML DecimalInputCmp::DecimalInput(std::string name, double value) const {
  return H(DecimalInputMod{std::move(name), value, 2});
}

HTML DecimalInputCmp::H(const DecimalInputMod& mod) const {
  return inputNode(*Component, Attr{{"type", "number"},
                                    {"step", "any"},
                                    {"class", kBoxedInputClass},
                                    {"name", mod.Name},
                                    {"value", goc::FixedDecimal(mod.Value, mod.Precision)}});
}

}  // namespace components::atoms::inputs
