// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_garden_task/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_garden_task {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::NewGardenTaskMaeIn& in,
                                             maes::NewGardenTaskMaeOut& out) const {
  return mae_kit::SetupBreadcrumb(c, in, out);
}

}  // namespace new_garden_task
