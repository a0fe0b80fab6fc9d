#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of update_seed_program produce.
struct UpdateSeedProgramMaeOutRes {
  std::shared_ptr<mdl::SeedProgram> SeedProgram;
  std::shared_ptr<form::FormBag> FormBag;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(SeedProgram, FormBag, FormFields)
};

}  // namespace maes
