// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden/add_garden_tasks_to_response_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden {

// Fills out.Response.GardenTasks and GardenTasksPagination; GardenTaskFetcher and
// GardenTaskHydrator must both be set before Act runs, as each is dereferenced.
maestro::StepAnswer AddGardenTasksToResponseStep::Act(const ctx::Context& c,
                                                      maes::ShowGardenMaeIn& in,
                                                      maes::ShowGardenMaeOut& out) const {
  // Passes mdl::Garden, the same type argument this action's events step uses, rather than the
  // task model, and returns the helper's answer unchanged.
  return mae_kit::AddRelatedToResponse<mdl::Garden>(c, in, out, out.Response.GardenTasks,
                                                    out.Response.GardenTasksPagination,
                                                    *GardenTaskFetcher, *GardenTaskHydrator);
}

}  // namespace show_garden
