// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_user/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_user {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::CreateUserMaeIn& in,
                                       maes::CreateUserMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace create_user
