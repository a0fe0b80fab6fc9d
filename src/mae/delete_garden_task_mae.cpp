// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_garden_task_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::DeleteGardenTaskMaeOut>, fault::ErrorPtr> DeleteGardenTaskMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::DeleteGardenTaskMaeIn> in) const {
  return mae_kit::Run<maes::DeleteGardenTaskMaeOut>(
      c, std::move(in), {maestro::Bind(AuthorizeStep), maestro::Bind(DeleteEntityStep)});
}

}  // namespace mae
