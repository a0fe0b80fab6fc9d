// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/edit_garden/configure_form.hpp"

#include "src/srv/mae_kit/edit_steps.hpp"

namespace edit_garden {

maestro::StepAnswer ConfigureForm::Act(const ctx::Context& c, maes::EditGardenMaeIn& in,
                                       maes::EditGardenMaeOut& out) const {
  return mae_kit::ConfigureEditForm(c, in, out, *GardenFetcher, *UpdateGardenFormMolder,
                                    *UpdateGardenFormPresenter, *Maestro);
}

}  // namespace edit_garden
