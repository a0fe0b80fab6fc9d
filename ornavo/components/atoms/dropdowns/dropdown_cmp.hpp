#pragma once

#include <memory>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/dropdowns/dropdown_mod.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::atoms::dropdowns {

// A button that opens a small menu; whether it is open lives only in the browser.
struct DropdownCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::Component> Component;

  DropdownMod Mod() const { return DropdownMod{}; }
  goc::HTML H(const DropdownMod& mod) const;
  goc::HTML Dropdown(goc::HTML button, std::vector<goc::HTML> items) const;
  // The dropdown with a round ellipsis button.
  goc::HTML EllipsisDropdown(std::vector<goc::HTML> items) const;
};

}  // namespace components::atoms::dropdowns
