#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/fields/field_mod.hpp"

namespace components::atoms::fields {

struct FieldCmp {
  std::shared_ptr<const components::Component> Component;

  // A bold label above the input.
  goc::HTML Field(std::string label, goc::HTML input) const;
  // The input itself; the label is dropped.
  goc::HTML HiddenField(std::string label, goc::HTML input) const;
  goc::HTML H(const FieldMod& mod) const;
};

}  // namespace components::atoms::fields
