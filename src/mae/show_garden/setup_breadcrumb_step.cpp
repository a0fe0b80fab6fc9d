// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowGardenMaeIn& in,
                                             maes::ShowGardenMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *GardenFetcher);
}

}  // namespace show_garden
