#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/seed_program.hpp"

namespace tables {

using SeedProgramEso = table::Eso<mdl::SeedProgram>;

}  // namespace tables

extern template class table::Eso<mdl::SeedProgram>;
