// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/instruct_planner_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::InstructPlannerMaeOut>, fault::ErrorPtr> InstructPlannerMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::InstructPlannerMaeIn> in) const {
  return mae_kit::Run<maes::InstructPlannerMaeOut>(c, std::move(in), {maestro::Bind(PerformStep)});
}

}  // namespace mae
