// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_plant/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_plant {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::NewPlantMaeIn& in,
                                           maes::NewPlantMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreatePlantFormPresenter, *Maestro);
}

}  // namespace new_plant
