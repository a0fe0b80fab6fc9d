// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_user/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_user {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdateUserMaeIn& in,
                                          maes::UpdateUserMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdateUserFormValidator, *UserFetcher,
                                 *UpdateUserFormMolder, *Maestro);
}

}  // namespace update_user
