// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_user/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_user {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                                          maes::CreateUserMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *CreateUserFormValidator, *Maestro);
}

}  // namespace create_user
