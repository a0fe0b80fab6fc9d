#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/seed_program.hpp"

namespace handlers {

using SeedProgramHandler = handler::EntityHandler<mdl::SeedProgram>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::SeedProgram>;
