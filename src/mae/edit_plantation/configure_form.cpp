// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_plantation/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_plantation {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditPlantationMaeIn& in,
                                       maes::EditPlantationMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *PlantationFetcher, *UpdatePlantationFormMolder,
                                    *UpdatePlantationFormPresenter, *Maestro);
}

}  // namespace edit_plantation
