// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plantation/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace show_plantation {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ShowPlantationMaeIn& in,
                                       maes::ShowPlantationMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace show_plantation
