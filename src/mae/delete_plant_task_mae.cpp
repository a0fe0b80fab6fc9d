// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plant_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeletePlantTaskMaeOut>, fault::ErrorPtr> DeletePlantTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::DeletePlantTaskMaeIn> in) const {
  return mae_kit::Run<maes::DeletePlantTaskMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
