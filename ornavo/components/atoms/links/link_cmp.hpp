#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/components/atoms/links/link_mod.hpp"

namespace components::atoms::links {

struct LinkCmp {
  std::shared_ptr<const components::atoms::icons::IconCmp> Icon;
  std::shared_ptr<const components::Component> Component;

  LinkMod Mod() const { return LinkMod{}; }
  // An icon link when only an icon is named, else a submit button or a link showing the label.
  goc::HTML H(const LinkMod& mod) const;
  goc::HTML SubmitLink(std::string label) const;
};

}  // namespace components::atoms::links
