// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_seed_program_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::UpdateSeedProgramMaeOut>, fault::ErrorPtr>
UpdateSeedProgramMae::Act(const ctx::Context& c,
                          std::shared_ptr<maes::UpdateSeedProgramMaeIn> in) const {
  return mae_kit::Run<maes::UpdateSeedProgramMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
