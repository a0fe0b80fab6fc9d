// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_garden_task/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_garden_task {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditGardenTaskMaeIn& in,
                                       maes::EditGardenTaskMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *GardenTaskFetcher, *UpdateGardenTaskFormMolder,
                                    *UpdateGardenTaskFormPresenter, *Maestro);
}

}  // namespace edit_garden_task
