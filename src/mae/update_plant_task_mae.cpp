// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::UpdatePlantTaskMaeOut>, fault::ErrorPtr> UpdatePlantTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::UpdatePlantTaskMaeIn> in) const {
  return mae_kit::Run<maes::UpdatePlantTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
