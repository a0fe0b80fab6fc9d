// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plant_tasks_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListPlantTasksMaeOut>, fault::ErrorPtr> ListPlantTasksMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListPlantTasksMaeIn> in) const {
  return mae_kit::Run<maes::ListPlantTasksMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddPlantTaskSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
