// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plantation/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_plantation {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::UpdatePlantationMaeIn& in,
                                       maes::UpdatePlantationMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace update_plantation
