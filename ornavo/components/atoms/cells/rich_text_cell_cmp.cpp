/*
 * Draws a rich-text cell as the shared "Open text" link, so the value goes into the link's data
 * attribute and not into the cell itself.
 */
#include "ornavo/components/atoms/cells/rich_text_cell_cmp.hpp"

#include <utility>

#include "ornavo/components/atoms/cells/cell_texts.hpp"

namespace components::atoms::cells {

goc::HTML RichTextCellCmp::H(const RichTextCellMod& mod) const {
  return openTextLink(*Component, mod.Value);
}

goc::HTML RichTextCellCmp::RichTextCell(std::string value) const {
  return H(RichTextCellMod{.Value = std::move(value)});
}

}  // namespace components::atoms::cells
