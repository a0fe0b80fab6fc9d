// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/display_weather_forecast_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DisplayWeatherForecastMaeOut>, fault::ErrorPtr>
DisplayWeatherForecastMae::Act(const ctx::Context& c,
                               std::shared_ptr<maes::DisplayWeatherForecastMaeIn> in) const {
  return mae_kit::Run<maes::DisplayWeatherForecastMaeOut>(c, std::move(in),
                                                          {maestro::Bind(DisplayStep)});
}

}  // namespace mae
