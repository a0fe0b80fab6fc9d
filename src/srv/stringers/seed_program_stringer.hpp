#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/seed_program.hpp"

namespace stringers {

using SeedProgramStringer = stringer::EntityStringer<mdl::SeedProgram>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::SeedProgram>;
