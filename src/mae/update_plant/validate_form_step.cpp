// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_plant {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdatePlantMaeIn& in,
                                          maes::UpdatePlantMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdatePlantFormValidator, *PlantFetcher,
                                 *UpdatePlantFormMolder, *Maestro);
}

}  // namespace update_plant
