// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_users/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_users {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ListUsersMaeIn& in,
                                             maes::ListUsersMaeOut& out) const {
  return mae_kit::SetupBreadcrumb(c, in, out);
}

}  // namespace list_users
