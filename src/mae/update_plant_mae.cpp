// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::UpdatePlantMaeOut>, fault::ErrorPtr> UpdatePlantMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::UpdatePlantMaeIn> in) const {
  return mae_kit::Run<maes::UpdatePlantMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
