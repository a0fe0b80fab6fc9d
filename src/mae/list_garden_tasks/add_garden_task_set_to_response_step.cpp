// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_garden_tasks/add_garden_task_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_garden_tasks {

maestro::StepAnswer AddGardenTaskSetToResponseStep::Act(const ctx::Context& c,
                                                        maes::ListGardenTasksMaeIn& in,
                                                        maes::ListGardenTasksMaeOut& out) const {
  // Writes into the response's GardenTasks list and its GardenTasksPagination field, using the
  // garden task fetcher, hydrator and presenter plus the Maestro; all four pointers are
  // dereferenced unchecked, and the step's answer is whatever AddSetToResponse returns.
  return mae_kit::AddSetToResponse(c, in, out, out.Response.GardenTasks,
                                   out.Response.GardenTasksPagination, *GardenTaskFetcher,
                                   *GardenTaskHydrator, *GardenTaskPresenter, *Maestro);
}

}  // namespace list_garden_tasks
