// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ShowPlantTaskMaeOut>, fault::ErrorPtr> ShowPlantTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowPlantTaskMaeIn> in) const {
  return mae_kit::Run<maes::ShowPlantTaskMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(SetupBreadcrumbStep), maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
