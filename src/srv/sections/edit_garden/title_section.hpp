#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::edit_garden {

using TitleSection = sections::HeadingSection<"Edit garden">;

}  // namespace sections::edit_garden

extern template class sections::HeadingSection<"Edit garden">;
