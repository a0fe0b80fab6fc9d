/*
 * Renders the home page: title, grid and gardens sections in one column, inside the tiled layout.
 */
#include "src/srv/html_views/home_view.hpp"

namespace html_views {

goc::HTML HomeView::H(const maes::HomeMaeOut& out) const {
  // Sets the same fields PageMod would copy, and adds no breadcrumb item.
  layouts::LayoutMod mod;
  mod.Messages = out.Extra.Messages;
  mod.Scope = out.Extra.Scope;
  mod.Ctx = out.Ctx;
  return TiledLayout->H(tiling(out), std::move(mod));
}

goc::HTML HomeView::tiling(const maes::HomeMaeOut& out) const {
  return Kit->Component->Dcs("flex flex-col space-y-4",
                             {TitleSection->H(out), GridSection->H(out), GardensSection->H(out)});
}

}  // namespace html_views
