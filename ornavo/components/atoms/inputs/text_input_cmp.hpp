/*
 * Text input component: TextInput is a shorthand that builds a TextInputMod from a name and a
 * value, and H renders from such a mod.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/text_input_mod.hpp"

namespace components::atoms::inputs {

struct TextInputCmp {
  std::shared_ptr<const components::Component> Component;

  goc::HTML TextInput(std::string name, std::string value) const;
  goc::HTML H(const TextInputMod& mod) const;
};

}  // namespace components::atoms::inputs
