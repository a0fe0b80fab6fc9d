/*
 * Draws a relation cell as a link whose href is Url and whose content is Text; Value travels in
 * the record but is never written out. RelationCell only fills the record.
 */
#include "ornavo/components/atoms/cells/relation_cell_cmp.hpp"

#include <utility>

namespace components::atoms::cells {

goc::HTML RelationCellCmp::H(const RelationCellMod& mod) const {
  return Component->H("a", goc::Attr{{"href", mod.Url}}, mod.Text);
}

goc::HTML RelationCellCmp::RelationCell(std::string value, std::string text,
                                        std::string url) const {
  return H(
      RelationCellMod{.Value = std::move(value), .Text = std::move(text), .Url = std::move(url)});
}

}  // namespace components::atoms::cells
