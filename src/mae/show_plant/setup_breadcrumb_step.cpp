// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                                             maes::ShowPlantMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *PlantFetcher);
}

}  // namespace show_plant
