/*
 * Wraps an input for a form: Field and HiddenField differ only in the Hidden flag, and H returns a
 * hidden input bare with its label dropped, or else a column of bold label over input.
 */
#include "ornavo/components/atoms/fields/field_cmp.hpp"

namespace components::atoms::fields {

using goc::Attr;
using goc::HTML;

HTML FieldCmp::Field(std::string label, HTML input) const {
  return H(FieldMod{std::move(label), std::move(input), false});
}

HTML FieldCmp::HiddenField(std::string label, HTML input) const {
  return H(FieldMod{std::move(label), std::move(input), true});
}

HTML FieldCmp::H(const FieldMod& mod) const {
  if (mod.Hidden) return mod.Input;
  return Component->H(
      "div", Attr{{"class", "flex flex-col"}},
      std::vector<HTML>{Component->H("label", Attr{{"class", "font-bold"}}, mod.Label), mod.Input});
}

}  // namespace components::atoms::fields
