#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_seed_program_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/seed_program.hpp"

namespace molders {

using CreateSeedProgramFormMolder =
    molder::CreateFormMolder<forms::CreateSeedProgramForm, mdl::SeedProgram>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreateSeedProgramForm, mdl::SeedProgram>;
