// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace update_garden {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdateGardenMaeIn& in,
                                          maes::UpdateGardenMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *UpdateGardenFormValidator, *Maestro);
}

}  // namespace update_garden
