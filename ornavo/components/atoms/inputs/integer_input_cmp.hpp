/*
 * Declares the integer number box over a shared base component.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/integer_input_mod.hpp"

namespace components::atoms::inputs {

struct IntegerInputCmp {
  std::shared_ptr<const components::Component> Component;

  goc::HTML IntegerInput(std::string name, std::int64_t value) const;
  // Renders the record's name and value; IntegerInput is shorthand for it.
  goc::HTML H(const IntegerInputMod& mod) const;
};

}  // namespace components::atoms::inputs
