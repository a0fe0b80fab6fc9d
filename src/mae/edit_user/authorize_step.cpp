// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_user/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace edit_user {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::EditUserMaeIn& in,
                                       maes::EditUserMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace edit_user
