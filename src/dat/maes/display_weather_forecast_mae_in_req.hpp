#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a display_weather_forecast request asks for.
struct DisplayWeatherForecastMaeInReq {
  TAVORO_FIELDS()
};

}  // namespace maes
