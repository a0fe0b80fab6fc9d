// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_garden {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdateGardenMaeIn& in,
                                          maes::UpdateGardenMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdateGardenFormValidator, *GardenFetcher,
                                 *UpdateGardenFormMolder, *Maestro);
}

}  // namespace update_garden
