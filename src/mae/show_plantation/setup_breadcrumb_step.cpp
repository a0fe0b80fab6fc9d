// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plantation/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plantation {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowPlantationMaeIn& in,
                                             maes::ShowPlantationMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *PlantationFetcher);
}

}  // namespace show_plantation
