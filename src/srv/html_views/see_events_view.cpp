/*
 * Renders the events page: TitleSection, SeeSection and FormSection stacked in that order in one
 * column, inside the tiled layout.
 */
#include "src/srv/html_views/see_events_view.hpp"

#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

// PageMod pushes no breadcrumb item.
goc::HTML SeeEventsView::H(const maes::SeeEventsMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out));
}

goc::HTML SeeEventsView::tiling(const maes::SeeEventsMaeOut& out) const {
  return Tiling(*Kit, out, *TitleSection, *SeeSection, *FormSection);
}

}  // namespace html_views
