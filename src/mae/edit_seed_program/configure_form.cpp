// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_seed_program/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_seed_program {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditSeedProgramMaeIn& in,
                                       maes::EditSeedProgramMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *SeedProgramFetcher, *UpdateSeedProgramFormMolder,
                                    *UpdateSeedProgramFormPresenter, *Maestro);
}

}  // namespace edit_seed_program
