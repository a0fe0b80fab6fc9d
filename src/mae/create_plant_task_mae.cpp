// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::CreatePlantTaskMaeOut>, fault::ErrorPtr> CreatePlantTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::CreatePlantTaskMaeIn> in) const {
  return mae_kit::Run<maes::CreatePlantTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureFormStep),
       maestro::Bind(ValidateFormStep), maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
