// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plantations_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListPlantationsMaeOut>, fault::ErrorPtr> ListPlantationsMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListPlantationsMaeIn> in) const {
  return mae_kit::Run<maes::ListPlantationsMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddPlantationSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
