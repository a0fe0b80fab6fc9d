// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ShowGardenTaskMaeOut>, fault::ErrorPtr> ShowGardenTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowGardenTaskMaeIn> in) const {
  return mae_kit::Run<maes::ShowGardenTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(SetupBreadcrumbStep), maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
