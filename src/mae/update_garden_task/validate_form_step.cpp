// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden_task/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_garden_task {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdateGardenTaskMaeIn& in,
                                          maes::UpdateGardenTaskMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdateGardenTaskFormValidator, *GardenTaskFetcher,
                                 *UpdateGardenTaskFormMolder, *Maestro);
}

}  // namespace update_garden_task
