// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_garden_task/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_garden_task {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreateGardenTaskMaeIn& in,
                                        maes::CreateGardenTaskMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.GardenTask, *CreateGardenTaskFormMolder,
                              *GardenTaskHandler, *EventHandler, *Maestro);
}

}  // namespace create_garden_task
