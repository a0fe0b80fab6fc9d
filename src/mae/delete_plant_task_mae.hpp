/*
 * Declares the delete_plant_task action. Act moves its input into mae_kit::Run along with
 * AuthorizeStep and DeleteEntityStep, bound with maestro::Bind in that order. It hands back the
 * runner's output-and-error pair unchanged.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_plant_task_mae_in.hpp"
#include "src/dat/maes/delete_plant_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_plant_task/authorize_step.hpp"
#include "src/mae/delete_plant_task/delete_entity_step.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"

namespace mae {

// The delete_plant_task action: hands its steps, in order, to the step runner.
struct DeletePlantTaskMae {
  using In = maes::DeletePlantTaskMaeIn;
  using Out = maes::DeletePlantTaskMaeOut;

  std::shared_ptr<delete_plant_task::AuthorizeStep> AuthorizeStep;
  // Names the step type through its namespace, because the member takes the type's own name.
  std::shared_ptr<delete_plant_task::DeleteEntityStep> DeleteEntityStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<handlers::PlantTaskHandler> PlantTaskHandler;

  std::pair<std::shared_ptr<maes::DeletePlantTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeletePlantTaskMaeIn> in) const;

  // Repeats the five members in declaration order, which is sorted by name.
  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, Maestro, PlantTaskFetcher, PlantTaskHandler)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DeletePlantTaskMae);
