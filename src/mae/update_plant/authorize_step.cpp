// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_plant {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::UpdatePlantMaeIn& in,
                                       maes::UpdatePlantMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace update_plant
