// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace show_plant {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                                       maes::ShowPlantMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace show_plant
