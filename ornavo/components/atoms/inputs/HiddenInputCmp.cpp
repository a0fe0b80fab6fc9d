/*
 * Renders a hidden input that carries a name and a value; HiddenInput packs its two arguments into
 * a record and hands it to H, which builds the element.
 */
#include "ornavo/components/atoms/inputs/HiddenInputCmp.hpp"

#include "ornavo/components/atoms/inputs/InputNodes.hpp"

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
