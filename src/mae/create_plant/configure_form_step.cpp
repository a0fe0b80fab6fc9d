// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plant {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::CreatePlantMaeIn& in,
                                           maes::CreatePlantMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreatePlantFormPresenter, *Maestro);
}

}  // namespace create_plant
