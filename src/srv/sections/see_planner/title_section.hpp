#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::see_planner {

using TitleSection = sections::HeadingSection<"Planner">;

}  // namespace sections::see_planner

extern template class sections::HeadingSection<"Planner">;
