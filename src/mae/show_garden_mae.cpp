// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

// The input pointer is moved into mae_kit::Run, so in is empty after that call, and Run's pair is
// returned unchanged.
std::pair<std::shared_ptr<maes::ShowGardenMaeOut>, fault::ErrorPtr> ShowGardenMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ShowGardenMaeIn> in) const {
  // Authorization is bound first and FetchEvents last, and the steps are handed over in the order
  // of this list.
  return mae_kit::Run<maes::ShowGardenMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(FetchEntityStep),
       maestro::Bind(AddGardenTasksToResponseStep), maestro::Bind(AddPlantationsToResponseStep),
       maestro::Bind(SetupBreadcrumbStep), maestro::Bind(FetchEventsStep)});
}

}  // namespace mae
