#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/seed_program.hpp"

namespace searchers {

using SeedProgramSearcher = searchers::EntitySearcher<mdl::SeedProgram>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::SeedProgram>;
