/*
 * Renders a checkbox that posts "true" when ticked. Both entry points build a record, and H writes
 * the fixed attributes into the record's shared map before making the input.
 */
#include "ornavo/components/atoms/inputs/boolean_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"
#include "ornavo/goc/kit_panic.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML BooleanInputCmp::BooleanInput(std::string name, bool value) const {
  return H(BooleanInputMod{std::move(name), value, std::make_shared<Attr>()});
}

HTML BooleanInputCmp::BooleanInputWithAttr(std::string name, bool value,
                                           std::shared_ptr<Attr> attr) const {
  return H(BooleanInputMod{std::move(name), value, std::move(attr)});
}

HTML BooleanInputCmp::H(const BooleanInputMod& mod) const {
  if (!mod.Attr) throw goc::KitPanic("BooleanInput needs an attribute map");
  // The map belongs to the caller and is written in place. Nothing here removes a checked key
  // already in it, and inputNode receives a copy.
  Attr& attributes = *mod.Attr;
  if (mod.Value) attributes.Set("checked", "checked");
  attributes.Set("type", "checkbox");
  attributes.Set("value", "true");
  attributes.Set("name", mod.Name);
  attributes.Set("class", "h-4 w-4 rounded border-scale-3 text-selection");
  attributes.Set("role", "checkbox");
  return inputNode(*Component, attributes);
}

}  // namespace components::atoms::inputs
