// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_user/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace delete_user {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::DeleteUserMaeIn& in,
                                       maes::DeleteUserMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace delete_user
