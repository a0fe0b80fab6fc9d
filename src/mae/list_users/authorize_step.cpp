// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_users/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_users {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ListUsersMaeIn& in,
                                       maes::ListUsersMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace list_users
