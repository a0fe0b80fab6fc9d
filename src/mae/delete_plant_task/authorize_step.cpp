// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plant_task/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace delete_plant_task {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::DeletePlantTaskMaeIn& in,
                                       maes::DeletePlantTaskMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace delete_plant_task
