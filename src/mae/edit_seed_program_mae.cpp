// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_seed_program_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::EditSeedProgramMaeOut>, fault::ErrorPtr> EditSeedProgramMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::EditSeedProgramMaeIn> in) const {
  return mae_kit::Run<maes::EditSeedProgramMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureForm),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
