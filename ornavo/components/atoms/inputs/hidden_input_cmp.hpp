/*
 * Declares the hidden input component over a shared base component.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/hidden_input_mod.hpp"

namespace components::atoms::inputs {

struct HiddenInputCmp {
  std::shared_ptr<const components::Component> Component;

  // Shorthand that builds the record from name and value.
  goc::HTML HiddenInput(std::string name, std::string value) const;
  goc::HTML H(const HiddenInputMod& mod) const;
};

}  // namespace components::atoms::inputs
