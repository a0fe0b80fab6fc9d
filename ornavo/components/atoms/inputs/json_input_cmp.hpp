#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/json_input_mod.hpp"

namespace components::atoms::inputs {

struct JsonInputCmp {
  std::shared_ptr<const components::Component> Component;

  // value is the raw JSON document, shown as it is in a text box.
  goc::HTML JsonInput(std::string name, std::string value) const;
  goc::HTML H(const JsonInputMod& mod) const;
};

}  // namespace components::atoms::inputs
