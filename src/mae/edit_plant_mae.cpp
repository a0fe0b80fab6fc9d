// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plant_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::EditPlantMaeOut>, fault::ErrorPtr> EditPlantMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::EditPlantMaeIn> in) const {
  return mae_kit::Run<maes::EditPlantMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureForm),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
