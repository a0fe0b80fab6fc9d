/*
 * Declares the delete step of the delete_plant_task action. It holds the plant-task fetcher,
 * plant-task handler and Maestro, which Act forwards to the shared delete helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_plant_task_mae_in.hpp"
#include "src/dat/maes/delete_plant_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"

namespace delete_plant_task {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<handlers::PlantTaskHandler> PlantTaskHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::DeletePlantTaskMaeIn& in,
                          maes::DeletePlantTaskMaeOut& out) const;

  // Lists the members in the same order Act hands them to mae_kit::DeleteEntity: fetcher, handler,
  // then Maestro.
  TAVORO_FIELDS(PlantTaskFetcher, PlantTaskHandler, Maestro)
};

}  // namespace delete_plant_task
