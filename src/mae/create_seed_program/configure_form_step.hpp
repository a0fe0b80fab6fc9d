/*
 * Declares the form-configuring step of the create-seed-program action. The struct holds a
 * seed-program form presenter and a Maestro as shared pointers. Its const Act takes the action's
 * input and output by non-const reference and returns a maestro::StepAnswer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_seed_program_mae_in.hpp"
#include "src/dat/maes/create_seed_program_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/create_seed_program_form_presenter.hpp"

namespace create_seed_program {

struct ConfigureFormStep {
  std::shared_ptr<form_presenters::CreateSeedProgramFormPresenter> CreateSeedProgramFormPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateSeedProgramMaeIn& in,
                          maes::CreateSeedProgramMaeOut& out) const;

  TAVORO_FIELDS(CreateSeedProgramFormPresenter, Maestro)
};

}  // namespace create_seed_program
