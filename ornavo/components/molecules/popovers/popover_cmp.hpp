#pragma once

#include <memory>
#include <string>

#include "ornavo/components/atoms/buttons/button_alp_cmp.hpp"
#include "ornavo/components/component.hpp"
#include "ornavo/components/molecules/popovers/popover_mod.hpp"

namespace components::molecules::popovers {

struct PopoverCmp {
  std::shared_ptr<const components::atoms::buttons::ButtonAlpCmp> ButtonAlp;
  std::shared_ptr<const components::Component> Component;

  PopoverMod Mod() const { return {}; }
  goc::HTML IconPopoverWithFixedWidth(std::string icon, goc::HTML content, std::string width) const;
  goc::HTML GhostlyIconPopover(std::string icon, goc::HTML content) const;
  // A trigger and a floating panel; the open flag lives in the browser only.
  goc::HTML H(const PopoverMod& mod) const;
  // The same, taking the button and the content over instead of copying them.
  goc::HTML H(PopoverMod&& mod) const;

  // The enter and leave transitions of a floating panel; panels drawn outside the kit that
  // open like a popover take them too.
  static goc::Attr PanelTransitions();

  goc::HTML iconButton(std::string icon) const;
  goc::HTML ghostlyIconButton(std::string icon) const;
};

}  // namespace components::molecules::popovers
