#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/buttons/button_alp_mod.hpp"
#include "ornavo/components/atoms/buttons/button_cmp.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::atoms::buttons {

struct ButtonAlpCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<const components::Component> Component;

  ButtonAlpMod Mod() const { return ButtonAlpMod{}; }
  // Always a link-styled "a" whose click runs OnClick, whatever HtmlKind and Post hold.
  goc::HTML H(const ButtonAlpMod& mod) const { return linkButton(mod); }
  // Both presets start from a fresh record; the options are ignored.
  goc::HTML SecondaryIconLink(std::string icon, std::string onClick,
                              const ButtonAlpMod* options = nullptr) const;
  goc::HTML GhostlyTertiaryIconLink(std::string icon, std::string onClick,
                                    const ButtonAlpMod* options = nullptr) const;

 private:
  goc::HTML linkButton(const ButtonAlpMod& mod) const;
  static ButtonMod convert(const ButtonAlpMod& mod);
};

}  // namespace components::atoms::buttons
