#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/mdl/seed_program.hpp"
#include "src/srv/sections/list_title_section.hpp"

namespace sections::list_seed_programs {

using TitleSection = sections::ListTitleSection<mdl::SeedProgram>;

}  // namespace sections::list_seed_programs

extern template class sections::ListTitleSection<mdl::SeedProgram>;
