/*
 * Builds the seed-program show action. Act moves the input into mae_kit::Run together with four
 * bound steps in this order: authorize, fetch the seed program into out.Response.SeedProgram, set
 * up the breadcrumb using a seed-program fetcher, then fetch events for mdl::SeedProgram. Each
 * step receives the context, and the input and output by reference, and returns a StepAnswer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_seed_program_mae_in.hpp"
#include "src/dat/maes/show_seed_program_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_seed_program/authorize_step.hpp"
#include "src/mae/show_seed_program/fetch_entity_step.hpp"
#include "src/mae/show_seed_program/fetch_events_step.hpp"
#include "src/mae/show_seed_program/setup_breadcrumb_step.hpp"

namespace mae {

// The show_seed_program action: hands its steps, in order, to the step runner.
struct ShowSeedProgramMae {
  using In = maes::ShowSeedProgramMaeIn;
  using Out = maes::ShowSeedProgramMaeOut;

  std::shared_ptr<show_seed_program::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_seed_program::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_seed_program::FetchEventsStep> FetchEventsStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<show_seed_program::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // Takes the input by value so the definition can std::move it into Run without another
  // reference-count increment.
  std::pair<std::shared_ptr<maes::ShowSeedProgramMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowSeedProgramMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, FetchEntityStep, FetchEventsStep, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowSeedProgramMae);
