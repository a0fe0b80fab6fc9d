// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plant_task/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_plant_task {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeletePlantTaskMaeIn& in,
                                          maes::DeletePlantTaskMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *PlantTaskFetcher, *PlantTaskHandler, *Maestro);
}

}  // namespace delete_plant_task
