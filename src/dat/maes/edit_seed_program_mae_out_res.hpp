#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of edit_seed_program produce.
struct EditSeedProgramMaeOutRes {
  presenter::FormFields FormFields;
  std::shared_ptr<form::FormBag> FormBag;
  forms::UpdateSeedProgramForm Form;
  std::shared_ptr<mdl::SeedProgram> Doc;

  TAVORO_FIELDS(FormFields, FormBag, Form, Doc)
};

}  // namespace maes
