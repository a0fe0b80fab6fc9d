/*
 * Draws a boolean cell: the value picks both the icon and which of the two colour names is
 * prefixed with "text-", and the icon sits centred in a full-height box; BooleanCell supplies the
 * usual pair.
 */
#include "ornavo/components/atoms/cells/boolean_cell_cmp.hpp"

namespace components::atoms::cells {

goc::HTML BooleanCellCmp::H(const BooleanCellMod& mod) const {
  // Colour names are the style sheet's own and not checked here.
  std::string colour = "text-" + (mod.Value ? mod.TrueColor : mod.FalseColor);
  goc::HTML icon = Icon->Icon(mod.Value ? "circle-check" : "circle-xmark");
  return Component->H(
      "div", goc::Attr{{"class", "h-full flex items-center"}},
      Component->H("div", goc::Attr{{"class", std::move(colour)}}, std::move(icon)));
}

goc::HTML BooleanCellCmp::BooleanCell(bool value) const {
  // So true gives the class "text-success" and false "text-warning".
  return H(BooleanCellMod{.Value = value, .TrueColor = "success", .FalseColor = "warning"});
}

}  // namespace components::atoms::cells
