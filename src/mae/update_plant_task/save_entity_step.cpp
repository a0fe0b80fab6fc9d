// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant_task/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_plant_task {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdatePlantTaskMaeIn& in,
                                        maes::UpdatePlantTaskMaeOut& out) const {
  // Writes to out.Response.PlantTask. Each dependency is dereferenced, so all must be non-null,
  // and no uploader is passed, the same as the plant and garden-task saves.
  return mae_kit::SaveUpdated(c, in, out, out.Response.PlantTask, *PlantTaskFetcher,
                              *UpdatePlantTaskFormMolder, *PlantTaskHandler, *EventHandler,
                              *Maestro);
}

}  // namespace update_plant_task
