// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plant_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeletePlantMaeOut>, fault::ErrorPtr> DeletePlantMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::DeletePlantMaeIn> in) const {
  return mae_kit::Run<maes::DeletePlantMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
