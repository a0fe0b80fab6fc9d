// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plantation_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeletePlantationMaeOut>, fault::ErrorPtr> DeletePlantationMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::DeletePlantationMaeIn> in) const {
  return mae_kit::Run<maes::DeletePlantationMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
