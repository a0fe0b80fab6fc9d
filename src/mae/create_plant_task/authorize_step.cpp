// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant_task/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace create_plant_task {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::CreatePlantTaskMaeIn& in,
                                       maes::CreatePlantTaskMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace create_plant_task
