/*
 * Declares the weather forecast view as a plain struct of shared pointers to two sections, the
 * component kit and the tiled layout. H hands the layout the output of tiling, which renders the
 * title section above the display section, both from the same MaeOut.
 */
#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/display_weather_forecast_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/display_weather_forecast/display_section.hpp"
#include "src/srv/sections/display_weather_forecast/title_section.hpp"

namespace html_views {

// The weather forecast page: its heading and an empty part; the trail is "Home" alone.
struct DisplayWeatherForecastView {
  std::shared_ptr<sections::display_weather_forecast::DisplaySection> DisplaySection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::display_weather_forecast::TitleSection> TitleSection;

  // Names each of the four members above.
  TAVORO_FIELDS(DisplaySection, Kit, TiledLayout, TitleSection)

  goc::HTML H(const maes::DisplayWeatherForecastMaeOut& out) const;
  goc::HTML tiling(const maes::DisplayWeatherForecastMaeOut& out) const;
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, DisplayWeatherForecastView);
