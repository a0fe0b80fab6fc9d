/*
 * display-weather-forecast as a PageRoute pairing the Named DisplayWeatherForecastMae with
 * DisplayWeatherForecastView; unlike the edit pages, it takes no Binds argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/display_weather_forecast_mae.hpp"
#include "src/srv/html_views/display_weather_forecast_view.hpp"

namespace app_routes {

// Extern, so the PageRoute members come from one instantiation rather than from each includer.
extern template class PageRoute<"display-weather-forecast", Named<mae::DisplayWeatherForecastMae>,
                                Named<html_views::DisplayWeatherForecastView>>;

struct DisplayWeatherForecastAppRoute final
    : PageRoute<"display-weather-forecast", Named<mae::DisplayWeatherForecastMae>,
                Named<html_views::DisplayWeatherForecastView>> {};

}  // namespace app_routes
