#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/icons/icon_mod.hpp"

namespace components::atoms::icons {

struct IconCmp {
  std::shared_ptr<const components::Component> Component;

  IconMod Mod() const { return IconMod{}; }
  // The icon inside a span of its size; raises for a name that is neither built in nor in the
  // table.
  goc::HTML H(const IconMod& mod) const;
  goc::HTML Icon(std::string name) const;
  // The SVG of a built-in name, else of the table's entry, else the empty text.
  std::string_view icon(std::string_view name) const noexcept;
};

}  // namespace components::atoms::icons
