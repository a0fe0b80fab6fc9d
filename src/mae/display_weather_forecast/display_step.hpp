/*
 * Declares the only step of the display_weather_forecast action, which holds a Maestro and whose
 * Act forwards to mae_kit::Nothing.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/display_weather_forecast_mae_in.hpp"
#include "src/dat/maes/display_weather_forecast_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace display_weather_forecast {

struct DisplayStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  // Returns the StepAnswer from mae_kit::Nothing, called with c, in and out.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DisplayWeatherForecastMaeIn& in,
                          maes::DisplayWeatherForecastMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace display_weather_forecast
