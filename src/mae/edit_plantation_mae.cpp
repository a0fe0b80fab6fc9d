// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plantation_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::EditPlantationMaeOut>, fault::ErrorPtr> EditPlantationMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::EditPlantationMaeIn> in) const {
  return mae_kit::Run<maes::EditPlantationMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureForm),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
