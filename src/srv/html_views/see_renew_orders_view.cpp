/*
 * Renders the renew-orders page: TitleSection, SeeSection, FormSection and PreviousOrdersSection
 * stacked in one column, inside the tiled layout.
 */
#include "src/srv/html_views/see_renew_orders_view.hpp"

#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

goc::HTML SeeRenewOrdersView::H(const maes::SeeRenewOrdersMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out));
}

goc::HTML SeeRenewOrdersView::tiling(const maes::SeeRenewOrdersMaeOut& out) const {
  // The argument order is the order on the page.
  return Tiling(*Kit, out, *TitleSection, *SeeSection, *FormSection, *PreviousOrdersSection);
}

}  // namespace html_views
