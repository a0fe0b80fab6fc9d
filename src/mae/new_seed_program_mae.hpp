/*
 * Declares the new_seed_program action: In/Out aliases over the seed-program data types, shared
 * pointers to its authorize, configure-form and breadcrumb steps, the step runner and a
 * seed-program fetcher. Act is const and reports through its returned pair rather than by
 * throwing.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/new_seed_program_mae_in.hpp"
#include "src/dat/maes/new_seed_program_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/new_seed_program/authorize_step.hpp"
#include "src/mae/new_seed_program/configure_form_step.hpp"
#include "src/mae/new_seed_program/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"

namespace mae {

// The new_seed_program action: hands its steps, in order, to the step runner.
struct NewSeedProgramMae {
  using In = maes::NewSeedProgramMaeIn;
  using Out = maes::NewSeedProgramMaeOut;

  std::shared_ptr<new_seed_program::AuthorizeStep> AuthorizeStep;
  // Its Act passes the dereferenced CreateSeedProgramFormPresenter and Maestro to
  // mae_kit::ConfigureForm, so neither may be null when the action runs.
  std::shared_ptr<new_seed_program::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<new_seed_program::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::NewSeedProgramMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::NewSeedProgramMaeIn> in) const;

  // Names every member in declaration order, the fetcher included, so a new member must be added
  // here too.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, Maestro, SeedProgramFetcher, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, NewSeedProgramMae);
