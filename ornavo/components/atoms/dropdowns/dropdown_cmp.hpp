#pragma once

#include <memory>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/dropdowns/dropdown_mod.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/components/markup_once.hpp"

namespace components::atoms::dropdowns {

// A button that opens a small menu; whether it is open lives only in the browser.
struct DropdownCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::Component> Component;

  DropdownMod Mod() const { return DropdownMod{}; }
  goc::HTML H(const DropdownMod& mod) const;
  // The same, taking the button and the entries over instead of copying them.
  goc::HTML H(DropdownMod&& mod) const;
  goc::HTML Dropdown(goc::HTML button, std::vector<goc::HTML> items) const;
  // The dropdown with a round ellipsis button.
  goc::HTML EllipsisDropdown(std::vector<goc::HTML> items) const;

 private:
  goc::HTML toggle(goc::HTML button) const;
  goc::HTML ellipsisButton() const;
  goc::HTML dropdown(goc::Item toggle, std::vector<goc::HTML> items) const;

  // Every row of a table has the ellipsis dropdown: its toggle is drawn once.
  MarkupOnce ellipsisToggle_;
};

}  // namespace components::atoms::dropdowns
