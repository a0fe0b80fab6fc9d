// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plant_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::EditPlantTaskMaeOut>, fault::ErrorPtr> EditPlantTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::EditPlantTaskMaeIn> in) const {
  return mae_kit::Run<maes::EditPlantTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureForm),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
