// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::UpdateGardenMaeOut>, fault::ErrorPtr> UpdateGardenMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::UpdateGardenMaeIn> in) const {
  return mae_kit::Run<maes::UpdateGardenMaeOut>(
      c, std::move(in),
      {maestro::Bind(AuthorizeStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(SaveEntityStep)});
}

}  // namespace mae
