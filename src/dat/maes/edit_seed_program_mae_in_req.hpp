#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a edit_seed_program request asks for.
struct EditSeedProgramMaeInReq {
  forms::UpdateSeedProgramForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
