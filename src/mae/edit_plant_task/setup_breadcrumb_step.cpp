// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plant_task/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace edit_plant_task {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::EditPlantTaskMaeIn& in,
                                             maes::EditPlantTaskMaeOut& out) const {
  return mae_kit::SetupBreadcrumb(c, in, out);
}

}  // namespace edit_plant_task
