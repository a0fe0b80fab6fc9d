// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::UpdateGardenTaskMaeOut>, fault::ErrorPtr> UpdateGardenTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::UpdateGardenTaskMaeIn> in) const {
  return mae_kit::Run<maes::UpdateGardenTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
