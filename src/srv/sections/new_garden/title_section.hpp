#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::new_garden {

using TitleSection = sections::HeadingSection<"New garden">;

}  // namespace sections::new_garden

extern template class sections::HeadingSection<"New garden">;
