/*
 * Declares the delete_seed_program action. Its Act runs AuthorizeStep and then DeleteEntityStep
 * through mae_kit::Run on the moved input, and returns the output pointer paired with an error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_seed_program_mae_in.hpp"
#include "src/dat/maes/delete_seed_program_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_seed_program/authorize_step.hpp"
#include "src/mae/delete_seed_program/delete_entity_step.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/handlers/seed_program_handler.hpp"

namespace mae {

// The delete_seed_program action: hands its steps, in order, to the step runner.
struct DeleteSeedProgramMae {
  using In = maes::DeleteSeedProgramMaeIn;
  using Out = maes::DeleteSeedProgramMaeOut;

  // The first of the two steps bound into the runner's list; DeleteEntityStep follows it.
  std::shared_ptr<delete_seed_program::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<delete_seed_program::DeleteEntityStep> DeleteEntityStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<handlers::SeedProgramHandler> SeedProgramHandler;

  // The input arrives as a shared pointer by value and is moved on into mae_kit::Run.
  std::pair<std::shared_ptr<maes::DeleteSeedProgramMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeleteSeedProgramMaeIn> in) const;

  // Lists the members exactly as declared, sorted by name.
  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, Maestro, SeedProgramFetcher, SeedProgramHandler)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DeleteSeedProgramMae);
