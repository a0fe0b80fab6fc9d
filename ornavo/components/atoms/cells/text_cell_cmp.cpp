/*
 * Draws a text cell by passing "span" and the value to the component's H; TextCell moves a bare
 * string into the options.
 */
#include "ornavo/components/atoms/cells/text_cell_cmp.hpp"

#include <utility>

namespace components::atoms::cells {

goc::HTML TextCellCmp::H(const TextCellMod& mod) const {
  return Component->H("span", mod.Value);
}

goc::HTML TextCellCmp::TextCell(std::string value) const {
  return H(TextCellMod{.Value = std::move(value)});
}

}  // namespace components::atoms::cells
