/*
 * Renders a boxed number input for a 64-bit integer; IntegerInput packs its arguments into a
 * record for H.
 */
#include "ornavo/components/atoms/inputs/integer_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML IntegerInputCmp::IntegerInput(std::string name, std::int64_t value) const {
  return H(IntegerInputMod{std::move(name), value});
}

HTML IntegerInputCmp::H(const IntegerInputMod& mod) const {
  return inputNode(*Component, Attr{{"type", "number"},
                                    {"class", kBoxedInputClass},
                                    {"name", mod.Name},
                                    {"value", std::to_string(mod.Value)}});
}

}  // namespace components::atoms::inputs
