// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_gardens/authorize_step.hpp"

#include "src/srv/mae_kit/form_steps.hpp"

namespace list_gardens {

maestro::StepAnswer AuthorizeStep::Act(const ctx::Context& c, maes::ListGardensMaeIn& in,
                                       maes::ListGardensMaeOut& out) const {
  return mae_kit::Authorize(c, in, out);
}

}  // namespace list_gardens
