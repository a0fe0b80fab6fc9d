// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_user/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_user {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::UpdateUserMaeIn& in,
                                       maes::UpdateUserMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace update_user
