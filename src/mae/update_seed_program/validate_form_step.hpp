/*
 * Declares the form-check step of the seed program update action: a struct of shared pointers to
 * the maestro, seed program fetcher, form molder and form validator. The step runner calls Act
 * with the action's input and output, and Act passes them with these services to
 * mae_kit::ValidateUpdate. The step holds no other state.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_seed_program_mae_in.hpp"
#include "src/dat/maes/update_seed_program_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/form_validators/update_seed_program_form_validator.hpp"
#include "src/srv/molders/update_seed_program_form_molder.hpp"

namespace update_seed_program {

struct ValidateFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<molders::UpdateSeedProgramFormMolder> UpdateSeedProgramFormMolder;
  std::shared_ptr<form_validators::UpdateSeedProgramFormValidator> UpdateSeedProgramFormValidator;

  // Const, so the pointers stay fixed across runs; in and out are taken by writable reference.
  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateSeedProgramMaeIn& in,
                          maes::UpdateSeedProgramMaeOut& out) const;

  // Names each member above in the same alphabetical order as declared.
  TAVORO_FIELDS(Maestro, SeedProgramFetcher, UpdateSeedProgramFormMolder,
                UpdateSeedProgramFormValidator)
};

}  // namespace update_seed_program
