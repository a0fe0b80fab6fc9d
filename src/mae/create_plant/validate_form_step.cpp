// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plant {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::CreatePlantMaeIn& in,
                                          maes::CreatePlantMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *CreatePlantFormValidator, *Maestro);
}

}  // namespace create_plant
