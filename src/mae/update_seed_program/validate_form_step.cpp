// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_seed_program/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_seed_program {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdateSeedProgramMaeIn& in,
                                          maes::UpdateSeedProgramMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdateSeedProgramFormValidator, *SeedProgramFetcher,
                                 *UpdateSeedProgramFormMolder, *Maestro);
}

}  // namespace update_seed_program
