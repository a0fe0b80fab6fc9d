/*
 * Declares the show_garden_task action, whose Act hands mae_kit::Run four steps. They authorize,
 * fetch the garden task into out.Response.GardenTask, set up the breadcrumb from the garden-task
 * fetcher, and then fetch events for mdl::GardenTask. Unlike show_garden, it binds no steps that
 * add related lists.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_garden_task_mae_in.hpp"
#include "src/dat/maes/show_garden_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_garden_task/authorize_step.hpp"
#include "src/mae/show_garden_task/fetch_entity_step.hpp"
#include "src/mae/show_garden_task/fetch_events_step.hpp"
#include "src/mae/show_garden_task/setup_breadcrumb_step.hpp"

namespace mae {

// The show_garden_task action: hands its steps, in order, to the step runner.
struct ShowGardenTaskMae {
  using In = maes::ShowGardenTaskMaeIn;
  using Out = maes::ShowGardenTaskMaeOut;

  // Declared alphabetically; the run order comes only from the list in Act.
  std::shared_ptr<show_garden_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_garden_task::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_garden_task::FetchEventsStep> FetchEventsStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<show_garden_task::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // Like the other show actions, it takes in by value and returns the output paired with an error
  // pointer.
  std::pair<std::shared_ptr<maes::ShowGardenTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowGardenTaskMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, FetchEntityStep, FetchEventsStep, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowGardenTaskMae);
