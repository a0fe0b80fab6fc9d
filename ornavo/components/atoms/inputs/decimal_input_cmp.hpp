/*
 * Declares the decimal number box and its two entry points.
 */
#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/decimal_input_mod.hpp"

namespace components::atoms::inputs {

struct DecimalInputCmp {
  std::shared_ptr<const components::Component> Component;

  // Two digits after the point.
  goc::HTML DecimalInput(std::string name, double value) const;
  // Uses the record's own Precision, unlike DecimalInput.
  goc::HTML H(const DecimalInputMod& mod) const;
};

}  // namespace components::atoms::inputs
