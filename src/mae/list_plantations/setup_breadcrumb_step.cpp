// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plantations/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_plantations {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ListPlantationsMaeIn& in,
                                             maes::ListPlantationsMaeOut& out) const {
  return mae_kit::SetupBreadcrumb(c, in, out);
}

}  // namespace list_plantations
