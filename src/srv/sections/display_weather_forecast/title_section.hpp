#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::display_weather_forecast {

using TitleSection = sections::HeadingSection<"Weather Forecast">;

}  // namespace sections::display_weather_forecast

extern template class sections::HeadingSection<"Weather Forecast">;
