/*
 * Renders a hidden input. HiddenInput packs name and value into a record for H, which adds both
 * type hidden and the hidden attribute.
 */
#include "ornavo/components/atoms/inputs/hidden_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML HiddenInputCmp::HiddenInput(std::string name, std::string value) const {
  return H(HiddenInputMod{std::move(name), std::move(value)});
}

HTML HiddenInputCmp::H(const HiddenInputMod& mod) const {
  return inputNode(
      *Component,
      Attr{{"type", "hidden"}, {"hidden", "hidden"}, {"name", mod.Name}, {"value", mod.Value}});
}

}  // namespace components::atoms::inputs
