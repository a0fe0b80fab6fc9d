// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden_task/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden_task {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowGardenTaskMaeIn& in,
                                         maes::ShowGardenTaskMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.GardenTask, *GardenTaskFetcher,
                              *GardenTaskHydrator);
}

}  // namespace show_garden_task
