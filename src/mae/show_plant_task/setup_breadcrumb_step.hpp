/*
 * Declares the show_plant_task step whose Act calls mae_kit::SetupShowBreadcrumb with the
 * plant-task fetcher; ShowPlantTaskMae binds it after the entity fetch and before events.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_plant_task_mae_in.hpp"
#include "src/dat/maes/show_plant_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"

namespace show_plant_task {

struct SetupBreadcrumbStep {
  // Act dereferences this pointer, so it must be non-null before the step runs.
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowPlantTaskMaeIn& in,
                          maes::ShowPlantTaskMaeOut& out) const;

  TAVORO_FIELDS(PlantTaskFetcher, Maestro)
};

}  // namespace show_plant_task
