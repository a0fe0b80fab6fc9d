// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plantation/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_plantation {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdatePlantationMaeIn& in,
                                          maes::UpdatePlantationMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdatePlantationFormValidator, *PlantationFetcher,
                                 *UpdatePlantationFormMolder, *Maestro);
}

}  // namespace update_plantation
