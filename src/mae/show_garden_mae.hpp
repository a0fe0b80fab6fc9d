/*
 * Declares the show_garden action, whose Act makes one call to mae_kit::Run with the input and six
 * bound steps. In run order they authorize, fetch the garden into the response, add its garden
 * tasks and then its plantations, set up the breadcrumb, and fetch events for mdl::Garden. The
 * struct holds each step, Maestro and two fetchers by shared pointer. Every step's Act takes the
 * same ShowGardenMaeIn and ShowGardenMaeOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_garden_mae_in.hpp"
#include "src/dat/maes/show_garden_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_garden/add_garden_tasks_to_response_step.hpp"
#include "src/mae/show_garden/add_plantations_to_response_step.hpp"
#include "src/mae/show_garden/authorize_step.hpp"
#include "src/mae/show_garden/fetch_entity_step.hpp"
#include "src/mae/show_garden/fetch_events_step.hpp"
#include "src/mae/show_garden/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"

namespace mae {

// The show_garden action: hands its steps, in order, to the step runner.
struct ShowGardenMae {
  using In = maes::ShowGardenMaeIn;
  using Out = maes::ShowGardenMaeOut;

  // Members are declared in alphabetical order, not in run order; the run order is set only by the
  // list in show_garden_mae.cpp.
  std::shared_ptr<show_garden::AddGardenTasksToResponseStep> AddGardenTasksToResponseStep;
  std::shared_ptr<show_garden::AddPlantationsToResponseStep> AddPlantationsToResponseStep;
  std::shared_ptr<show_garden::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_garden::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_garden::FetchEventsStep> FetchEventsStep;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<show_garden::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // Returns the output pointer paired with an error pointer; in is taken by value so that Act can
  // move it into the runner.
  std::pair<std::shared_ptr<maes::ShowGardenMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowGardenMaeIn> in) const;

  // Names the same nine members, in the same order, as declared above.
  TAVORO_FIELDS(AddGardenTasksToResponseStep, AddPlantationsToResponseStep, AuthorizeStep,
                FetchEntityStep, FetchEventsStep, GardenTaskFetcher, Maestro, PlantationFetcher,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowGardenMae);
