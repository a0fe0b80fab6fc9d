// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden_task/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_garden_task {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdateGardenTaskMaeIn& in,
                                        maes::UpdateGardenTaskMaeOut& out) const {
  // Same call shape as the garden save step but without the uploader argument, so this path passes
  // no files to SaveUpdated; the GardenTask slot of the response is the target.
  return mae_kit::SaveUpdated(c, in, out, out.Response.GardenTask, *GardenTaskFetcher,
                              *UpdateGardenTaskFormMolder, *GardenTaskHandler, *EventHandler,
                              *Maestro);
}

}  // namespace update_garden_task
