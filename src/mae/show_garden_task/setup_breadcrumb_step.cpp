// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden_task/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden_task {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowGardenTaskMaeIn& in,
                                             maes::ShowGardenTaskMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *GardenTaskFetcher);
}

}  // namespace show_garden_task
