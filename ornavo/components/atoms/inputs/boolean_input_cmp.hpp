#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/boolean_input_mod.hpp"

namespace components::atoms::inputs {

struct BooleanInputCmp {
  std::shared_ptr<const components::Component> Component;

  goc::HTML BooleanInput(std::string name, bool value) const;
  // The checkbox carries the caller's attributes too; its own ones replace the caller's of the
  // same name.
  goc::HTML BooleanInputWithAttr(std::string name, bool value,
                                 std::shared_ptr<goc::Attr> attr) const;
  // A ticked box posts "true" under Name. Writes its attributes into the map in Attr, which
  // must be present.
  goc::HTML H(const BooleanInputMod& mod) const;
};

}  // namespace components::atoms::inputs
