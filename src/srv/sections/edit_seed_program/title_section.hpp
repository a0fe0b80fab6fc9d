#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/sections/heading_section.hpp"

namespace sections::edit_seed_program {

using TitleSection = sections::HeadingSection<"Edit seed program">;

}  // namespace sections::edit_seed_program

extern template class sections::HeadingSection<"Edit seed program">;
