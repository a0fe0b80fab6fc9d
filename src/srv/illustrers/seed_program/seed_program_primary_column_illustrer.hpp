#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/seed_program.hpp"

namespace illustrers {

using SeedProgramPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::SeedProgram>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::SeedProgram>;
