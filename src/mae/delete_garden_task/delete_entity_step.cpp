// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_garden_task/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_garden_task {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeleteGardenTaskMaeIn& in,
                                          maes::DeleteGardenTaskMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *GardenTaskFetcher, *GardenTaskHandler, *Maestro);
}

}  // namespace delete_garden_task
