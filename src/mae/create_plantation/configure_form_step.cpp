// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plantation/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plantation {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::CreatePlantationMaeIn& in,
                                           maes::CreatePlantationMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreatePlantationFormPresenter, *Maestro);
}

}  // namespace create_plantation
