#include "src/srv/html_views/overview_storage_view.hpp"

#include "src/srv/html_views/page_mod.hpp"

namespace html_views {

goc::HTML OverviewStorageView::H(const maes::OverviewStorageMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out.Extra, out.Ctx));
}

goc::HTML OverviewStorageView::tiling(const maes::OverviewStorageMaeOut& out) const {
  return Kit->Component->Dcs("flex flex-col space-y-4",
                             {TitleSection->H(out), OverviewSection->H(out)});
}

}  // namespace html_views
