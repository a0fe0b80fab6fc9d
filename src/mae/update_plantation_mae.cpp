// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plantation_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::UpdatePlantationMaeOut>, fault::ErrorPtr> UpdatePlantationMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::UpdatePlantationMaeIn> in) const {
  return mae_kit::Run<maes::UpdatePlantationMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
