// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_user/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_user {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                                           maes::CreateUserMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreateUserFormPresenter, *Maestro);
}

}  // namespace create_user
