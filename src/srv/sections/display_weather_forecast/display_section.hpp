#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/empty_section.hpp"

namespace sections::display_weather_forecast {

using DisplaySection = sections::EmptySection;

}  // namespace sections::display_weather_forecast
