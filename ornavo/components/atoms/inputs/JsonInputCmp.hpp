#pragma once

#include <memory>
#include <string>

#include "ornavo/components/Component.hpp"
#include "ornavo/components/atoms/inputs/JsonInputMod.hpp"

namespace components::atoms::inputs {

struct JsonInputCmp {
  std::shared_ptr<components::Component> Component;

  // value is the raw JSON document, shown as it is in a text box.
  goc::HTML JsonInput(std::string name, std::string value) const;
  goc::HTML H(const JsonInputMod& mod) const;
};

}  // namespace components::atoms::inputs
