// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_plantation/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_plantation {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::NewPlantationMaeIn& in,
                                           maes::NewPlantationMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreatePlantationFormPresenter, *Maestro);
}

}  // namespace new_plantation
