/*
 * Declares the list_plant_tasks step that puts a set of plant tasks into the response: its Act
 * hands the fetcher, hydrator, presenter and Maestro held here to the shared list helper, along
 * with the response's task list and pagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_plant_tasks_mae_in.hpp"
#include "src/dat/maes/list_plant_tasks_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/hydrators/plant_task_hydrator.hpp"
#include "src/srv/presenters/plant_task_presenter.hpp"

namespace list_plant_tasks {

struct AddPlantTaskSetToResponseStep {
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<hydrators::PlantTaskHydrator> PlantTaskHydrator;
  std::shared_ptr<presenters::PlantTaskPresenter> PlantTaskPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ListPlantTasksMaeIn& in,
                          maes::ListPlantTasksMaeOut& out) const;

  // The list repeats every member above in declaration order; keep the two matching when a member
  // changes.
  TAVORO_FIELDS(PlantTaskFetcher, PlantTaskHydrator, PlantTaskPresenter, Maestro)
};

}  // namespace list_plant_tasks
