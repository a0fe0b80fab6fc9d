#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/seed_program.hpp"
#include "src/srv/sections/show_title_section.hpp"

namespace sections::show_seed_program {

using TitleSection = sections::ShowTitleSection<mdl::SeedProgram>;

}  // namespace sections::show_seed_program

extern template class sections::ShowTitleSection<mdl::SeedProgram>;
