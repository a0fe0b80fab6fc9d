// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_seed_program/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_seed_program {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::NewSeedProgramMaeIn& in,
                                           maes::NewSeedProgramMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreateSeedProgramFormPresenter, *Maestro);
}

}  // namespace new_seed_program
