#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_seed_program_form.hpp"
#include "src/lib/form_validator/form_validator.hpp"

namespace form_validators {

using CreateSeedProgramFormValidator = form_validator::FormValidator<forms::CreateSeedProgramForm>;

}  // namespace form_validators

extern template class form_validator::FormValidator<forms::CreateSeedProgramForm>;
