// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_garden_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeleteGardenMaeOut>, fault::ErrorPtr> DeleteGardenMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::DeleteGardenMaeIn> in) const {
  return mae_kit::Run<maes::DeleteGardenMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
