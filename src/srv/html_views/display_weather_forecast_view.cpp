#include "src/srv/html_views/display_weather_forecast_view.hpp"

#include "src/srv/html_views/page_mod.hpp"

namespace html_views {

goc::HTML DisplayWeatherForecastView::H(const maes::DisplayWeatherForecastMaeOut& out) const {
  return TiledLayout->H(tiling(out), PageMod(out.Extra, out.Ctx));
}

goc::HTML DisplayWeatherForecastView::tiling(const maes::DisplayWeatherForecastMaeOut& out) const {
  return Kit->Component->Dcs("flex flex-col space-y-4",
                             {TitleSection->H(out), DisplaySection->H(out)});
}

}  // namespace html_views
