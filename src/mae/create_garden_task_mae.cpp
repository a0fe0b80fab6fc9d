// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_garden_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::CreateGardenTaskMaeOut>, fault::ErrorPtr> CreateGardenTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::CreateGardenTaskMaeIn> in) const {
  return mae_kit::Run<maes::CreateGardenTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureFormStep),
       maestro::Bind(ValidateFormStep), maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
