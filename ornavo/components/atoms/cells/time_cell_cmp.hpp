#pragma once

#include <memory>
#include <string_view>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/cells/time_cell_mod.hpp"
#include "base/tempo/instant.hpp"

namespace components::atoms::cells {

// A point in time, written in the zone it carries.
struct TimeCellCmp {
  std::shared_ptr<const components::Component> Component;

  // Day/month/year hours:minutes, as 05/03/2024 14:07.
  static constexpr std::string_view kDefaultFormat = "%d/%m/%Y %H:%M";

  TimeCellMod Mod() const { return TimeCellMod{}; }
  goc::HTML H(const TimeCellMod& mod) const;
  goc::HTML TimeCell(tempo::Instant value) const;
};

}  // namespace components::atoms::cells
