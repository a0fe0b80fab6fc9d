// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant_task/validate_form_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_plant_task {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c, maes::UpdatePlantTaskMaeIn& in,
                                          maes::UpdatePlantTaskMaeOut& out) const {
  return mae_kit::ValidateUpdate(c, in, out, *UpdatePlantTaskFormValidator, *PlantTaskFetcher,
                                 *UpdatePlantTaskFormMolder, *Maestro);
}

}  // namespace update_plant_task
