// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_planner/see_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace see_planner {

maestro::StepAnswer SeeStep::Act(const ctx::Context& c, maes::SeePlannerMaeIn& in,
                                 maes::SeePlannerMaeOut& out) const {
  return mae_kit::Nothing(c, in, out);
}

}  // namespace see_planner
