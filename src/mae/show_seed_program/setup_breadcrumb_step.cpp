// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_seed_program/setup_breadcrumb_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_seed_program {

maestro::StepAnswer SetupBreadcrumbStep::Act(const ctx::Context& c, maes::ShowSeedProgramMaeIn& in,
                                             maes::ShowSeedProgramMaeOut& out) const {
  return mae_kit::SetupShowBreadcrumb(c, in, out, *SeedProgramFetcher);
}

}  // namespace show_seed_program
