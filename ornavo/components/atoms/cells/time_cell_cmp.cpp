/*
 * Draws a time cell from timeText with the record's layout; an empty Format, as from Mod, yields
 * empty text, so TimeCell supplies kDefaultFormat.
 */
#include "ornavo/components/atoms/cells/time_cell_cmp.hpp"

#include <string>

#include "ornavo/components/atoms/cells/cell_texts.hpp"

namespace components::atoms::cells {

goc::HTML TimeCellCmp::H(const TimeCellMod& mod) const {
  return Component->H("span", timeText(mod.Value, mod.Format));
}

goc::HTML TimeCellCmp::TimeCell(tempo::Instant value) const {
  return H(TimeCellMod{.Value = value, .Format = std::string(kDefaultFormat)});
}

}  // namespace components::atoms::cells
