// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_user/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_user {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdateUserMaeIn& in,
                                          maes::UpdateUserMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *UpdateUserFormValidator, *Maestro);
}

}  // namespace update_user
