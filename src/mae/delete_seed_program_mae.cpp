// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_seed_program_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeleteSeedProgramMaeOut>, fault::ErrorPtr>
DeleteSeedProgramMae::Act(const ctx::Context& c,
                          std::shared_ptr<maes::DeleteSeedProgramMaeIn> in) const {
  return mae_kit::Run<maes::DeleteSeedProgramMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
