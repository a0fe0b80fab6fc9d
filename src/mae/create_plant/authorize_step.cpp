// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plant {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::CreatePlantMaeIn& in,
                                       maes::CreatePlantMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace create_plant
