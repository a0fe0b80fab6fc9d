// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_garden/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_garden {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::CreateGardenMaeIn& in,
                                       maes::CreateGardenMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace create_garden
