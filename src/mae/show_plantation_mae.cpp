// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plantation_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

// Moves in into mae_kit::Run and returns Run's pair unchanged.
std::pair<std::shared_ptr<maes::ShowPlantationMaeOut>, fault::ErrorPtr> ShowPlantationMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowPlantationMaeIn> in) const {
  // Of these five steps, the one related-list step (garden tasks) sits between the entity fetch
  // and the breadcrumb, and events come last.
  return mae_kit::Run<maes::ShowPlantationMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(AddGardenTasksToResponseStep), maestro::Bind(SetupBreadcrumbStep),
       maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
