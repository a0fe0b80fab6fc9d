// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant_task/validate_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plant_task {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::CreatePlantTaskMaeIn& in,
                                          maes::CreatePlantTaskMaeOut& out) const {
  return mae_kit::ValidateForm(c, in, out, *CreatePlantTaskFormValidator, *Maestro);
}

}  // namespace create_plant_task
