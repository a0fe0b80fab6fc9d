#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/seed_program.hpp"

namespace hydrators {

using SeedProgramHydrator = hydrator::EntityHydrator<mdl::SeedProgram>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::SeedProgram>;
