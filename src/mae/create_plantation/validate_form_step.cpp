// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plantation/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plantation {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::CreatePlantationMaeIn& in,
                                          maes::CreatePlantationMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *CreatePlantationFormValidator, *Maestro);
}

}  // namespace create_plantation
