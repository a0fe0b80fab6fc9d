// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_garden/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace delete_garden {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::DeleteGardenMaeIn& in,
                                       maes::DeleteGardenMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace delete_garden
