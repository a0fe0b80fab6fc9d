// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_seed_program_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ShowSeedProgramMaeOut>, fault::ErrorPtr> ShowSeedProgramMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowSeedProgramMaeIn> in) const {
  return mae_kit::Run<maes::ShowSeedProgramMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(SetupBreadcrumbStep), maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
