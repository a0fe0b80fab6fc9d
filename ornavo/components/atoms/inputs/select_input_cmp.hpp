#pragma once

#include <memory>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/select_input_mod.hpp"

namespace components::atoms::inputs {

struct SelectInputCmp {
  std::shared_ptr<const components::Component> Component;

  SelectInputMod Mod() const { return SelectInputMod{}; }
  // A select posting Name, with the option whose value equals Value marked. Writes its own
  // attributes into the map in SelectAttr when there is one.
  goc::HTML H(const SelectInputMod& mod) const;
};

}  // namespace components::atoms::inputs
