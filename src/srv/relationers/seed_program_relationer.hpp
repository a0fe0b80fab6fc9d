#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/seed_program.hpp"

namespace relationers {

using SeedProgramRelationer = relationer::EntityRelationer<mdl::SeedProgram>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::SeedProgram>;
