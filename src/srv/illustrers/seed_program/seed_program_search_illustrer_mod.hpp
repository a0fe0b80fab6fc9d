#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/seed_program.hpp"

namespace illustrers {

using SeedProgramSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::SeedProgram>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::SeedProgram>;
