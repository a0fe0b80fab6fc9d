/*
 * Renders the storage page: the title section above the overview section in one column, inside the
 * tiled layout.
 */
#include "src/srv/html_views/overview_storage_view.hpp"

#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

goc::HTML OverviewStorageView::H(const maes::OverviewStorageMaeOut& out) const {
  // PageMod pushes no breadcrumb item.
  return TiledLayout->H(tiling(out), PageMod(out));
}

goc::HTML OverviewStorageView::tiling(const maes::OverviewStorageMaeOut& out) const {
  return Tiling(*Kit, out, *TitleSection, *OverviewSection);
}

}  // namespace html_views
