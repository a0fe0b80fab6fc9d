/*
 * Declares the delete step of the delete_seed_program action. It holds the seed program fetcher,
 * handler and Maestro for the shared delete helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_seed_program_mae_in.hpp"
#include "src/dat/maes/delete_seed_program_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"

namespace delete_seed_program {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<handlers::SeedProgramHandler> SeedProgramHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Forwards c, in and out with the three dereferenced services to mae_kit::DeleteEntity, and
  // returns its StepAnswer as is.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DeleteSeedProgramMaeIn& in,
                          maes::DeleteSeedProgramMaeOut& out) const;

  TAVORO_FIELDS(SeedProgramFetcher, SeedProgramHandler, Maestro)
};

}  // namespace delete_seed_program
