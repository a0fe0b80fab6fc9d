/*
 * Declares the show_plant action, whose Act passes mae_kit::Run seven bound steps. After
 * authorization and the fetch of the plant, three steps add related lists to the response (plant
 * tasks, plantations and seed programs), followed by the breadcrumb and event steps. The struct
 * holds each step, Maestro and three fetchers by shared pointer, and every step's Act takes the
 * same ShowPlantMaeIn and ShowPlantMaeOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/show_plant_mae_in.hpp"
#include "src/dat/maes/show_plant_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/show_plant/add_plant_tasks_to_response_step.hpp"
#include "src/mae/show_plant/add_plantations_to_response_step.hpp"
#include "src/mae/show_plant/add_seed_programs_to_response_step.hpp"
#include "src/mae/show_plant/authorize_step.hpp"
#include "src/mae/show_plant/fetch_entity_step.hpp"
#include "src/mae/show_plant/fetch_events_step.hpp"
#include "src/mae/show_plant/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"

namespace mae {

// The show_plant action: hands its steps, in order, to the step runner.
struct ShowPlantMae {
  using In = maes::ShowPlantMaeIn;
  using Out = maes::ShowPlantMaeOut;

  // Steps are declared alphabetically; their run order is set only by the list in
  // show_plant_mae.cpp.
  std::shared_ptr<show_plant::AddPlantTasksToResponseStep> AddPlantTasksToResponseStep;
  std::shared_ptr<show_plant::AddPlantationsToResponseStep> AddPlantationsToResponseStep;
  std::shared_ptr<show_plant::AddSeedProgramsToResponseStep> AddSeedProgramsToResponseStep;
  std::shared_ptr<show_plant::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<show_plant::FetchEntityStep> FetchEntityStep;
  std::shared_ptr<show_plant::FetchEventsStep> FetchEventsStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<show_plant::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // in arrives by value so that Act can move it into the runner; the result is the output pointer
  // paired with an error pointer.
  std::pair<std::shared_ptr<maes::ShowPlantMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ShowPlantMaeIn> in) const;

  // Names the same eleven members, in the same order, as declared above.
  TAVORO_FIELDS(AddPlantTasksToResponseStep, AddPlantationsToResponseStep,
                AddSeedProgramsToResponseStep, AuthorizeStep, FetchEntityStep, FetchEventsStep,
                Maestro, PlantTaskFetcher, PlantationFetcher, SeedProgramFetcher,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ShowPlantMae);
