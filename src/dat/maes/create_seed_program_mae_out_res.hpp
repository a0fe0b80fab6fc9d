#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/create_seed_program_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of create_seed_program produce.
struct CreateSeedProgramMaeOutRes {
  std::shared_ptr<mdl::SeedProgram> SeedProgram;
  std::shared_ptr<form::FormBag> FormBag;
  forms::CreateSeedProgramForm Form;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(SeedProgram, FormBag, Form, FormFields)
};

}  // namespace maes
