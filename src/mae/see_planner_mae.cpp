// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_planner_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::SeePlannerMaeOut>, fault::ErrorPtr> SeePlannerMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::SeePlannerMaeIn> in) const {
  return mae_kit::Run<maes::SeePlannerMaeOut>(
      c, std::move(in), {maestro::Bind(SeeStep), maestro::Bind(ConfigureFormStep)});
}

}  // namespace mae
