/*
 * Declares the list_seed_programs action, holding its three steps, a seed program fetcher and a
 * Maestro behind shared pointers. Act moves the input into the shared runner with the steps in the
 * order authorize, add seed program set, set up breadcrumb, and returns the runner's output and
 * error pair.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_seed_programs_mae_in.hpp"
#include "src/dat/maes/list_seed_programs_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_seed_programs/add_seed_program_set_to_response_step.hpp"
#include "src/mae/list_seed_programs/authorize_step.hpp"
#include "src/mae/list_seed_programs/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"

namespace mae {

// The list_seed_programs action: hands its steps, in order, to the step runner.
struct ListSeedProgramsMae {
  using In = maes::ListSeedProgramsMaeIn;
  using Out = maes::ListSeedProgramsMaeOut;

  // Fields follow alphabetical order, unrelated to the run order fixed in Act.
  std::shared_ptr<list_seed_programs::AddSeedProgramSetToResponseStep>
      AddSeedProgramSetToResponseStep;
  std::shared_ptr<list_seed_programs::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<list_seed_programs::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // The returned pair carries the output pointer and a fault::ErrorPtr, both straight from the
  // runner.
  std::pair<std::shared_ptr<maes::ListSeedProgramsMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListSeedProgramsMaeIn> in) const;

  TAVORO_FIELDS(AddSeedProgramSetToResponseStep, AuthorizeStep, Maestro, SeedProgramFetcher,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ListSeedProgramsMae);
