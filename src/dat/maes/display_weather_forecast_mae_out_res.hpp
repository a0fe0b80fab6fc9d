#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of display_weather_forecast produce.
struct DisplayWeatherForecastMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
