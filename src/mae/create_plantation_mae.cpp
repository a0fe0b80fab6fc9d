// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plantation_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::CreatePlantationMaeOut>, fault::ErrorPtr> CreatePlantationMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::CreatePlantationMaeIn> in) const {
  return mae_kit::Run<maes::CreatePlantationMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureFormStep),
       maestro::Bind(ValidateFormStep), maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
