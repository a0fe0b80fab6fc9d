#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/select_input_alp_mod.hpp"

namespace components::atoms::inputs {

struct SelectInputAlpCmp {
  std::shared_ptr<const components::Component> Component;

  SelectInputAlpMod Mod() const { return SelectInputAlpMod{}; }
  // Sets XModel in the caller's record, then builds it.
  goc::HTML SelectInputAlp(std::string xModel, SelectInputAlpMod& mod) const;
  goc::HTML SelectInputAlp(std::string xModel, SelectInputAlpMod&& mod) const {
    return SelectInputAlp(std::move(xModel), mod);
  }
  // A select bound to a client-side variable; it posts nothing by itself. The shown choice comes
  // from the binding, so only an option of empty value is marked. Writes its own attributes into
  // the map in SelectAttr when there is one.
  goc::HTML H(const SelectInputAlpMod& mod) const;
};

}  // namespace components::atoms::inputs
