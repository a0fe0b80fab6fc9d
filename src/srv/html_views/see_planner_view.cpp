#include "src/srv/html_views/see_planner_view.hpp"

#include "src/srv/html_views/page_mod.hpp"

namespace html_views {

goc::HTML SeePlannerView::H(const maes::SeePlannerMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out.Extra, out.Ctx));
}

goc::HTML SeePlannerView::tiling(const maes::SeePlannerMaeOut& out) const {
  return Kit->Component->Dcs("flex flex-col space-y-4",
                             {TitleSection->H(out), SeeSection->H(out), FormSection->H(out)});
}

}  // namespace html_views
