#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/seed_program.hpp"

namespace completers {

using SeedProgramCompleter = completer::EntityCompleter<mdl::SeedProgram>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::SeedProgram>;
