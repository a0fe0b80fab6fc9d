// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plant/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_plant {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditPlantMaeIn& in,
                                       maes::EditPlantMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *PlantFetcher, *UpdatePlantFormMolder,
                                    *UpdatePlantFormPresenter, *Maestro);
}

}  // namespace edit_plant
