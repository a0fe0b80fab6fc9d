// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant_task/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_plant_task {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreatePlantTaskMaeIn& in,
                                        maes::CreatePlantTaskMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.PlantTask, *CreatePlantTaskFormMolder,
                              *PlantTaskHandler, *EventHandler, *Maestro);
}

}  // namespace create_plant_task
