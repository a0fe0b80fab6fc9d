#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_seed_program_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a new_seed_program request asks for.
struct NewSeedProgramMaeInReq {
  forms::CreateSeedProgramForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
