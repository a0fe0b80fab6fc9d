/*
 * Declares the saving step of the create-seed-program action. Its Act calls mae_kit::SaveCreated
 * with the input, the output, the output's Response.SeedProgram field and then, in this order, the
 * form molder, seed-program handler, event handler and Maestro.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_seed_program_mae_in.hpp"
#include "src/dat/maes/create_seed_program_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/molders/create_seed_program_form_molder.hpp"

namespace create_seed_program {

struct SaveEntityStep {
  std::shared_ptr<molders::CreateSeedProgramFormMolder> CreateSeedProgramFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::SeedProgramHandler> SeedProgramHandler;

  // Every member is dereferenced here, so all four must be set before the step runs.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateSeedProgramMaeIn& in,
                          maes::CreateSeedProgramMaeOut& out) const;

  TAVORO_FIELDS(CreateSeedProgramFormMolder, EventHandler, Maestro, SeedProgramHandler)
};

}  // namespace create_seed_program
