// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/instruct_planner/perform_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace instruct_planner {

maestro::StepAnswer PerformStep::Act(const ctx::Context& c, maes::InstructPlannerMaeIn& in,
                                     maes::InstructPlannerMaeOut& out) const {
  return mae_kit::Nothing(c, in, out);
}

}  // namespace instruct_planner
