#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/display_weather_forecast_mae_in.hpp"
#include "src/dat/maes/display_weather_forecast_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/display_weather_forecast/display_step.hpp"

namespace mae {

// The display_weather_forecast action: hands its steps, in order, to the step runner.
struct DisplayWeatherForecastMae {
  using In = maes::DisplayWeatherForecastMaeIn;
  using Out = maes::DisplayWeatherForecastMaeOut;

  std::shared_ptr<display_weather_forecast::DisplayStep> DisplayStep;
  std::shared_ptr<maestro::Maestro> Maestro;

  std::pair<std::shared_ptr<maes::DisplayWeatherForecastMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DisplayWeatherForecastMaeIn> in) const;

  TAVORO_FIELDS(DisplayStep, Maestro)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DisplayWeatherForecastMae);
