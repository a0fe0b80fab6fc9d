// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_garden_task/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace edit_garden_task {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::EditGardenTaskMaeIn& in,
                                       maes::EditGardenTaskMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace edit_garden_task
