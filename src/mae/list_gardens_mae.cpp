// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_gardens_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::ListGardensMaeOut>, fault::ErrorPtr> ListGardensMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::ListGardensMaeIn> in) const {
  return mae_kit::Run<maes::ListGardensMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(AddGardenSetToResponseStep),
       maestro::Bind(SetupBreadcrumbStep)});
}

}  // namespace mae
