/*
 * Renders the planner page: TitleSection, SeeSection and FormSection stacked top to bottom in one
 * column, inside the tiled layout.
 */
#include "src/srv/html_views/see_planner_view.hpp"

#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

goc::HTML SeePlannerView::H(const maes::SeePlannerMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out));
}

goc::HTML SeePlannerView::tiling(const maes::SeePlannerMaeOut& out) const {
  return Tiling(*Kit, out, *TitleSection, *SeeSection, *FormSection);
}

}  // namespace html_views
