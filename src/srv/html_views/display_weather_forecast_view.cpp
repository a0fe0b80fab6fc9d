/*
 * Renders the weather forecast page: the title section above the display section in one column,
 * inside the tiled layout.
 */
#include "src/srv/html_views/display_weather_forecast_view.hpp"

#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

goc::HTML DisplayWeatherForecastView::H(const maes::DisplayWeatherForecastMaeOut& out) const {
  // PageMod pushes no breadcrumb item.
  return TiledLayout->H(tiling(out), PageMod(out));
}

goc::HTML DisplayWeatherForecastView::tiling(const maes::DisplayWeatherForecastMaeOut& out) const {
  return Tiling(*Kit, out, *TitleSection, *DisplaySection);
}

}  // namespace html_views
