// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plants_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListPlantsMaeOut>, fault::ErrorPtr> ListPlantsMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListPlantsMaeIn> in) const {
  return mae_kit::Run<maes::ListPlantsMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddPlantSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
