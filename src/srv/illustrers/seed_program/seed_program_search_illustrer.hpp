#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/seed_program.hpp"

namespace illustrers {

using SeedProgramSearchIllustrer = illustrers::SearchIllustrer<mdl::SeedProgram>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::SeedProgram>;
