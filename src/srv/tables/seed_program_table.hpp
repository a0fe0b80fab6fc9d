#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/seed_program.hpp"

namespace tables {

using SeedProgramTable = table::Table<mdl::SeedProgram>;

}  // namespace tables

extern template class table::Table<mdl::SeedProgram>;
