#include "src/srv/html_views/see_renew_orders_view.hpp"

#include "src/srv/html_views/page_mod.hpp"

namespace html_views {

goc::HTML SeeRenewOrdersView::H(const maes::SeeRenewOrdersMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out.Extra, out.Ctx));
}

goc::HTML SeeRenewOrdersView::tiling(const maes::SeeRenewOrdersMaeOut& out) const {
  return Kit->Component->Dcs("flex flex-col space-y-4",
                             {TitleSection->H(out), SeeSection->H(out), FormSection->H(out),
                              PreviousOrdersSection->H(out)});
}

}  // namespace html_views
