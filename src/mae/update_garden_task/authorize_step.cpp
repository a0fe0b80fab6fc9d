// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden_task/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_garden_task {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::UpdateGardenTaskMaeIn& in,
                                       maes::UpdateGardenTaskMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace update_garden_task
