// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_garden/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_garden {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::CreateGardenMaeIn& in,
                                          maes::CreateGardenMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *CreateGardenFormValidator, *Maestro);
}

}  // namespace create_garden
