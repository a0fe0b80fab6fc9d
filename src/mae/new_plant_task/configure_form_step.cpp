// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_plant_task/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_plant_task {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::NewPlantTaskMaeIn& in,
                                           maes::NewPlantTaskMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreatePlantTaskFormPresenter, *Maestro);
}

}  // namespace new_plant_task
