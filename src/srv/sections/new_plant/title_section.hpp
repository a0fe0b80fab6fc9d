#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::new_plant {

using TitleSection = sections::HeadingSection<"New plant">;

}  // namespace sections::new_plant

extern template class sections::HeadingSection<"New plant">;
