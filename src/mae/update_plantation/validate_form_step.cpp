// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plantation/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_plantation {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdatePlantationMaeIn& in,
                                          maes::UpdatePlantationMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *UpdatePlantationFormValidator, *Maestro);
}

}  // namespace update_plantation
