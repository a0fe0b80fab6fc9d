#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/advanced_select_input_mod.hpp"

namespace components::atoms::inputs {

// A reference to another entity, chosen from a list that the browser fetches while the user
// types. The server draws the empty frame; the scripts advancedInput and fetchOptions fill it.
struct AdvancedSelectInputCmp {
  std::shared_ptr<const components::Component> Component;

  // Renders a fresh record with name, value and key.
  goc::HTML AdvancedSelectInput2(std::string name, std::string value, std::string key) const;
  // Writes name, value and key into the caller's mod, keeping its filters, and renders it.
  goc::HTML AdvancedSelectInput2(std::string name, std::string value, std::string key,
                                 AdvancedSelectInputMod& mod) const;
  goc::HTML H(const AdvancedSelectInputMod& mod) const;

  // The parts of the frame, outermost first.
  goc::HTML selectComponent(const AdvancedSelectInputMod& mod) const;
  goc::HTML hiddenInput(const AdvancedSelectInputMod& mod) const;
  // The filters as a script array literal of {key, value} objects.
  std::string getFilters(const AdvancedSelectInputMod& mod) const;
  goc::HTML function7() const;
  goc::HTML function6() const;
  goc::HTML textInput() const;
  goc::HTML function5() const;
  goc::HTML function4() const;
  goc::HTML arrow() const;
  goc::HTML arrowBottom() const;
  goc::HTML arrowUp() const;
  goc::HTML function19() const;
  goc::HTML function18() const;
  goc::HTML function17() const;
  goc::HTML function16() const;
  goc::HTML function15() const;
  goc::HTML function14() const;
  goc::HTML function13() const;
  goc::HTML function11() const;
};

}  // namespace components::atoms::inputs
