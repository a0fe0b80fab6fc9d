#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::new_plantation {

using TitleSection = sections::HeadingSection<"New plantation">;

}  // namespace sections::new_plantation

extern template class sections::HeadingSection<"New plantation">;
