#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/organisms/cards/card_mod.hpp"

namespace components::organisms::cards {

struct CardCmp {
  std::shared_ptr<const components::Component> Component;

  CardMod Mod() const { return {}; }
  // The headerless card with inner spacing.
  goc::HTML ShowCard(goc::HTML content) const;
  // A titled card whose content brings its own spacing.
  goc::HTML SimpleCard(std::string title, goc::HTML content) const;
  goc::HTML H(const CardMod& mod) const;
};

}  // namespace components::organisms::cards
