#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::new_seed_program {

using TitleSection = sections::HeadingSection<"New seed program">;

}  // namespace sections::new_seed_program

extern template class sections::HeadingSection<"New seed program">;
