// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_user/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_user {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::NewUserMaeIn& in,
                                       maes::NewUserMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace new_user
