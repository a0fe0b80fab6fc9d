// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plant_tasks/add_plant_task_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_plant_tasks {

// Every pointer member is dereferenced below, so all four must be set before Act runs.
maestro::StepAnswer AddPlantTaskSetToResponseStep::Act(const ctx::Context& c,
                                                       maes::ListPlantTasksMaeIn& in,
                                                       maes::ListPlantTasksMaeOut& out) const {
  // Hands the kit helper the response's PlantTasks list and its matching PlantTasksPagination
  // slot, both inside the same out object.
  return mae_kit::AddSetToResponse(c, in, out, out.Response.PlantTasks,
                                   out.Response.PlantTasksPagination, *PlantTaskFetcher,
                                   *PlantTaskHydrator, *PlantTaskPresenter, *Maestro);
}

}  // namespace list_plant_tasks
