// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/display_weather_forecast/display_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace display_weather_forecast {

maestro::StepAnswer DisplayStep::Act(const ctx::Context& c, maes::DisplayWeatherForecastMaeIn& in,
                                     maes::DisplayWeatherForecastMaeOut& out) const {
  return mae_kit::Nothing(c, in, out);
}

}  // namespace display_weather_forecast
