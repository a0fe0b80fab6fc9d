/*
 * Bundles the plantation show action: shared step objects, a garden-task fetcher and a Maestro,
 * each held by shared_ptr, behind one const Act that takes a context and a shared input and
 * returns the output paired with an error. Its steps repeat those of the seed-program and user
 * show actions and add AddGardenTasksToResponseStep. Members are declared in alphabetical order,
 * which is not the run order; the run order is whatever list Act hands to the runner.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_plantation_mae_in.hpp"
#include "src/dat/maes/show_plantation_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_plantation/add_garden_tasks_to_response_step.hpp"
#include "src/mae/show_plantation/authorize_step.hpp"
#include "src/mae/show_plantation/fetch_entity_step.hpp"
#include "src/mae/show_plantation/fetch_events_step.hpp"
#include "src/mae/show_plantation/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"

namespace mae {

// The show_plantation action: hands its steps, in order, to the step runner.
struct ShowPlantationMae {
  using In = maes::ShowPlantationMaeIn;
  using Out = maes::ShowPlantationMaeOut;

  // The one step that the seed-program and user show actions lack.
  std::shared_ptr<show_plantation::AddGardenTasksToResponseStep> AddGardenTasksToResponseStep;
  std::shared_ptr<show_plantation::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_plantation::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_plantation::FetchEventsStep> FetchEventsStep;
  // Held at the action level; neither ShowSeedProgramMae nor ShowUserMae holds a fetcher directly.
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<show_plantation::SetupBreadcrumbStep> SetupBreadcrumbStep;

  std::pair<std::shared_ptr<maes::ShowPlantationMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowPlantationMaeIn> in) const;

  TAVORO_FIELDS(AddGardenTasksToResponseStep, AuthorizeStep, FetchEntityStep, FetchEventsStep,
                GardenTaskFetcher, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowPlantationMae);
