// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant_task/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant_task {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowPlantTaskMaeIn& in,
                                         maes::ShowPlantTaskMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.PlantTask, *PlantTaskFetcher,
                              *PlantTaskHydrator);
}

}  // namespace show_plant_task
