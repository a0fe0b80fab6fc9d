#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/seed_program.hpp"

namespace molders {

using UpdateSeedProgramFormMolder =
    molder::UpdateFormMolder<forms::UpdateSeedProgramForm, mdl::SeedProgram>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdateSeedProgramForm, mdl::SeedProgram>;
