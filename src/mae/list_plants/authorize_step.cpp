// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plants/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_plants {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ListPlantsMaeIn& in,
                                       maes::ListPlantsMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace list_plants
