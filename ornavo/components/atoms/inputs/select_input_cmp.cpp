/*
 * Renders a select element from a SelectInputMod: the select's fixed attributes go into the
 * caller's shared map when one is given, and the option nodes come from optionNodes with Value.
 */
#include "ornavo/components/atoms/inputs/select_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

void SelectInputMod::AddOption(std::string value, std::string text) {
  appendOption(Options, std::move(value), std::move(text));
}

goc::HTML SelectInputCmp::H(const SelectInputMod& mod) const {
  goc::Attr fresh;
  goc::Attr& attributes = mod.SelectAttr ? *mod.SelectAttr : fresh;
  // These entries stay in the caller's map after the call, because attributes refers to that map
  // rather than a copy.
  attributes.Set("name", mod.Name);
  attributes.Set("value", mod.Value);
  attributes.Set("class", kSelectClass);
  attributes.Set("style", kSelectStyle);
  attributes.Set("role", "combobox");
  return Component->H("select", attributes, optionNodes(*Component, mod.Options, mod.Value));
}

}  // namespace components::atoms::inputs
