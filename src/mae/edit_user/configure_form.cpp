// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_user/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_user {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditUserMaeIn& in,
                                       maes::EditUserMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *UserFetcher, *UpdateUserFormMolder,
                                    *UpdateUserFormPresenter, *Maestro);
}

}  // namespace edit_user
