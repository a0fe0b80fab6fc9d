// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_garden_tasks_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListGardenTasksMaeOut>, fault::ErrorPtr> ListGardenTasksMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListGardenTasksMaeIn> in) const {
  return mae_kit::Run<maes::ListGardenTasksMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddGardenTaskSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
