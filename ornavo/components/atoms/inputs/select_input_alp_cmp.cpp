/*
 * Builds a select bound by x-model to a client variable, with options added to the record through
 * AddOption. H draws the options with none selected by value.
 */
#include "ornavo/components/atoms/inputs/select_input_alp_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

void SelectInputAlpMod::AddOption(std::string value, std::string text) {
  appendOption(Options, std::move(value), std::move(text));
}

goc::HTML SelectInputAlpCmp::SelectInputAlp(std::string xModel, SelectInputAlpMod& mod) const {
  mod.XModel = std::move(xModel);
  return H(mod);
}

goc::HTML SelectInputAlpCmp::H(const SelectInputAlpMod& mod) const {
  goc::Attr fresh;
  // Without a caller map, the attributes go into a local one that lives only for this call.
  goc::Attr& attributes = mod.SelectAttr ? *mod.SelectAttr : fresh;
  attributes.Set("x-model", mod.XModel);
  // The change handler is added only when one is given.
  if (!mod.OnChange.empty()) attributes.Set("@change", mod.OnChange);
  attributes.Set("class", kSelectClass);
  attributes.Set("style", kSelectStyle);
  return Component->H("select", attributes, optionNodes(*Component, mod.Options, ""));
}

}  // namespace components::atoms::inputs
