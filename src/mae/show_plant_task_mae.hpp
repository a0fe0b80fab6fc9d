/*
 * Declares the show_plant_task action, whose Act passes mae_kit::Run four steps. They authorize,
 * fetch the plant task into out.Response.PlantTask, set up the breadcrumb from the plant-task
 * fetcher, and fetch events for mdl::PlantTask. It has the same shape as the show_garden_task
 * action and binds no related-list steps.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_plant_task_mae_in.hpp"
#include "src/dat/maes/show_plant_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_plant_task/authorize_step.hpp"
#include "src/mae/show_plant_task/fetch_entity_step.hpp"
#include "src/mae/show_plant_task/fetch_events_step.hpp"
#include "src/mae/show_plant_task/setup_breadcrumb_step.hpp"

namespace mae {

// The show_plant_task action: hands its steps, in order, to the step runner.
struct ShowPlantTaskMae {
  using In = maes::ShowPlantTaskMaeIn;
  using Out = maes::ShowPlantTaskMaeOut;

  // Members are in alphabetical order; the run order is fixed by the list in Act.
  std::shared_ptr<show_plant_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_plant_task::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_plant_task::FetchEventsStep> FetchEventsStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<show_plant_task::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // in is taken by value so that it can be moved into mae_kit::Run; the error travels as the
  // second half of the returned pair.
  std::pair<std::shared_ptr<maes::ShowPlantTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowPlantTaskMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, FetchEntityStep, FetchEventsStep, Maestro, SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowPlantTaskMae);
