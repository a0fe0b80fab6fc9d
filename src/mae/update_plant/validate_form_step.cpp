// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_plant {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdatePlantMaeIn& in,
                                          maes::UpdatePlantMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *UpdatePlantFormValidator, *Maestro);
}

}  // namespace update_plant
