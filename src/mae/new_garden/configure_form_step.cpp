// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/new_garden/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace new_garden {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::NewGardenMaeIn& in,
                                           maes::NewGardenMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreateGardenFormPresenter, *Maestro);
}

}  // namespace new_garden
