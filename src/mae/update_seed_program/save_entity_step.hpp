/*
 * Declares the save step of the seed program update action, a struct whose only state is shared
 * pointers to the event handler, maestro, seed program fetcher, seed program handler and form
 * molder. The step runner calls Act with the action's input and output, and Act forwards these
 * services to mae_kit::SaveUpdated. The reflection macro names the same members for lookup by
 * name.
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
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"
#include "src/srv/molders/update_seed_program_form_molder.hpp"

namespace update_seed_program {

struct SaveEntityStep {
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<handlers::SeedProgramHandler> SeedProgramHandler;
  std::shared_ptr<molders::UpdateSeedProgramFormMolder> UpdateSeedProgramFormMolder;

  // Const: it reads the pointers and never reseats them, while in and out are writable references.
  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateSeedProgramMaeIn& in,
                          maes::UpdateSeedProgramMaeOut& out) const;

  // Names each member above in the same alphabetical order as declared.
  TAVORO_FIELDS(EventHandler, Maestro, SeedProgramFetcher, SeedProgramHandler,
                UpdateSeedProgramFormMolder)
};

}  // namespace update_seed_program
