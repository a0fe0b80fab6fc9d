// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant_task/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant_task {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowPlantTaskMaeIn& in,
                                             maes::ShowPlantTaskMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *PlantTaskFetcher);
}

}  // namespace show_plant_task
