// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_planner/configure_form_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace see_planner {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::SeePlannerMaeIn& in,
                                           maes::SeePlannerMaeOut& out) const {
  return mae_kit::ConfigureEmptyForm(c, in, out, *Maestro);
}

}  // namespace see_planner
