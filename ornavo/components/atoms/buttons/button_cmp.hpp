#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/buttons/button_mod.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"

namespace components::atoms::buttons {

struct ButtonCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::Component> Component;

  ButtonMod Mod() const { return ButtonMod{}; }
  // A POST button, a submit button or a link button; raises "Unknown kind" or "Unknown size"
  // for a kind or size outside the vocabulary.
  goc::HTML H(const ButtonMod& mod) const;

  // The presets that take a non-const record write their settings into it, so the caller's
  // other fields keep their effect; without a record a fresh one is used.
  goc::HTML SecondaryLink(std::string label, std::string link, ButtonMod* options = nullptr) const;
  goc::HTML SecondaryIconLink(std::string icon, std::string link,
                              ButtonMod* options = nullptr) const;
  // These two always start from a fresh record; the options are ignored.
  goc::HTML TableIconLink(std::string icon, std::string link,
                          const ButtonMod* options = nullptr) const;
  goc::HTML TertiaryIconLink(std::string icon, std::string link,
                             const ButtonMod* options = nullptr) const;
  goc::HTML FormSubmit(std::string label, ButtonMod* options = nullptr) const;

  // The whole class of a button: kind part, blank, size part, blank, state part.
  std::string baseCss(const ButtonMod& mod) const;

 private:
  goc::HTML linkButton(const ButtonMod& mod) const;
  goc::HTML submitButton(const ButtonMod& mod) const;
  goc::HTML postButton(const ButtonMod& mod) const;
  goc::HTML postValues(const ButtonMod& mod) const;
  static void addCommonAttributes(goc::Attr& attributes, const ButtonMod& mod);
  static std::string cssFromKind(const ButtonMod& mod);
  static std::string cssFromSize(const ButtonMod& mod);
  static std::string cssFromState(const ButtonMod& mod);
  static std::string textColor(const ButtonMod& mod);
  static ButtonMod& modDefaulting(ButtonMod* options, ButtonMod& fresh) {
    return options ? *options : fresh;
  }
};

}  // namespace components::atoms::buttons
