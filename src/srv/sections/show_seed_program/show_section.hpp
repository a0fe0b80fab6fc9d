#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/show_seed_program_mae_out_res.hpp"
#include "src/srv/sections/show_section.hpp"

namespace sections::show_seed_program {

using ShowSection = sections::ShowSection<&maes::ShowSeedProgramMaeOutRes::SeedProgram>;

}  // namespace sections::show_seed_program

extern template class sections::ShowSection<&maes::ShowSeedProgramMaeOutRes::SeedProgram>;
