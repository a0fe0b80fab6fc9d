// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plant_tasks/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_plant_tasks {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ListPlantTasksMaeIn& in,
                                       maes::ListPlantTasksMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace list_plant_tasks
