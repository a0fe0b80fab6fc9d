// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plantation/add_garden_tasks_to_response_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plantation {

// Fills the plantation's GardenTasks and GardenTasksPagination in out.Response; the fetcher and
// hydrator are dereferenced here and must both be set.
maestro::StepAnswer AddGardenTasksToResponseStep::Act(const ctx::Context& c,
                                                      maes::ShowPlantationMaeIn& in,
                                                      maes::ShowPlantationMaeOut& out) const {
  // Passes mdl::Plantation where the show_garden version of this step passes mdl::Garden; the
  // fields and services it passes are otherwise the same.
  return mae_kit::AddRelatedToResponse<mdl::Plantation>(c, in, out, out.Response.GardenTasks,
                                                        out.Response.GardenTasksPagination,
                                                        *GardenTaskFetcher, *GardenTaskHydrator);
}

}  // namespace show_plantation
