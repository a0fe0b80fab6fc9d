// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace show_garden {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ShowGardenMaeIn& in,
                                       maes::ShowGardenMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace show_garden
