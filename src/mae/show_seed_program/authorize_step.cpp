// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_seed_program/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace show_seed_program {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ShowSeedProgramMaeIn& in,
                                       maes::ShowSeedProgramMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace show_seed_program
