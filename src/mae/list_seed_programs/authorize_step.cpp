// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_seed_programs/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_seed_programs {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ListSeedProgramsMaeIn& in,
                                       maes::ListSeedProgramsMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace list_seed_programs
