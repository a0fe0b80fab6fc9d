// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plantation/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace delete_plantation {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::DeletePlantationMaeIn& in,
                                       maes::DeletePlantationMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace delete_plantation
