// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plant_task/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_plant_task {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditPlantTaskMaeIn& in,
                                       maes::EditPlantTaskMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *PlantTaskFetcher, *UpdatePlantTaskFormMolder,
                                    *UpdatePlantTaskFormPresenter, *Maestro);
}

}  // namespace edit_plant_task
