// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plantation/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plantation {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::CreatePlantationMaeIn& in,
                                       maes::CreatePlantationMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace create_plantation
