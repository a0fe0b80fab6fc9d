// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_user/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace show_user {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ShowUserMaeIn& in,
                                       maes::ShowUserMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace show_user
