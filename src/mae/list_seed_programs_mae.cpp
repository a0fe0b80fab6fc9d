// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_seed_programs_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListSeedProgramsMaeOut>, fault::ErrorPtr> ListSeedProgramsMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListSeedProgramsMaeIn> in) const {
  return mae_kit::Run<maes::ListSeedProgramsMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddSeedProgramSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
