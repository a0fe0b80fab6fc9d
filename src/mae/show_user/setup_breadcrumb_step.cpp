// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_user/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_user {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowUserMaeIn& in,
                                             maes::ShowUserMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *UserFetcher);
}

}  // namespace show_user
