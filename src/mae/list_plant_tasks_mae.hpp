/*
 * Declares the list_plant_tasks action, which holds shared handles to its three steps, a plant
 * task fetcher and a Maestro. Its Act moves the input into the shared runner with the steps in a
 * fixed order: authorize, add the task set, then set up the breadcrumb.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/list_plant_tasks_mae_in.hpp"
#include "src/dat/maes/list_plant_tasks_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/list_plant_tasks/add_plant_task_set_to_response_step.hpp"
#include "src/mae/list_plant_tasks/authorize_step.hpp"
#include "src/mae/list_plant_tasks/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"

namespace mae {

// The list_plant_tasks action: hands its steps, in order, to the step runner.
struct ListPlantTasksMae {
  using In = maes::ListPlantTasksMaeIn;
  using Out = maes::ListPlantTasksMaeOut;

  // Alphabetical declaration order; the run order is the list built in Act.
  std::shared_ptr<list_plant_tasks::AddPlantTaskSetToResponseStep> AddPlantTaskSetToResponseStep;
  std::shared_ptr<list_plant_tasks::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<list_plant_tasks::SetupBreadcrumbStep> SetupBreadcrumbStep;

  // Returns whatever pair of output and error the runner returns.
  std::pair<std::shared_ptr<maes::ListPlantTasksMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::ListPlantTasksMaeIn> in) const;

  TAVORO_FIELDS(AddPlantTaskSetToResponseStep, AuthorizeStep, Maestro, PlantTaskFetcher,
                SetupBreadcrumbStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, ListPlantTasksMae);
