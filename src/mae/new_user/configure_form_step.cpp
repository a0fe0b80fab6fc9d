// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_user/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_user {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::NewUserMaeIn& in,
                                           maes::NewUserMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreateUserFormPresenter, *Maestro);
}

}  // namespace new_user
