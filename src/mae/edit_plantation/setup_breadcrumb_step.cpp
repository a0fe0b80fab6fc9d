// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plantation/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace edit_plantation {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::EditPlantationMaeIn& in,
                                             maes::EditPlantationMaeOut& out) const {
  return mae_kit::SetupBreadcrumb(c, in, out);
}

}  // namespace edit_plantation
