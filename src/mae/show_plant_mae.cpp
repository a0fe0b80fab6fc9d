// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

// Moves in into mae_kit::Run and returns the pair Run gives back as it is.
std::pair<std::shared_ptr<maes::ShowPlantMaeOut>, fault::ErrorPtr> ShowPlantMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowPlantMaeIn> in) const {
  // Seven steps in run order: authorize, fetch the plant, then add plant tasks, plantations and
  // seed programs, then the breadcrumb, with events last.
  return mae_kit::Run<maes::ShowPlantMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(AddPlantTasksToResponseStep), maestro::Bind(AddPlantationsToResponseStep),
       maestro::Bind(AddSeedProgramsToResponseStep), maestro::Bind(SetupBreadcrumbStep),
       maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
