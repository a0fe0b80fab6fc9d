// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_garden_task/configure_form_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_garden_task {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::CreateGardenTaskMaeIn& in,
                                           maes::CreateGardenTaskMaeOut& out) const {
  return mae_kit::ConfigureForm(c, in, out, *CreateGardenTaskFormPresenter, *Maestro);
}

}  // namespace create_garden_task
