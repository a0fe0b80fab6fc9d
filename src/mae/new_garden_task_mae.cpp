// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_garden_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::NewGardenTaskMaeOut>, fault::ErrorPtr> NewGardenTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::NewGardenTaskMaeIn> in) const {
  return mae_kit::Run<maes::NewGardenTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ConfigureFormStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
