// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_events/see_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace see_events {

maestro::StepAnswer SeeStep::Act(const ctx::Context& c, maes::SeeEventsMaeIn& in,
                                 maes::SeeEventsMaeOut& out) const {
  return mae_kit::Nothing(c, in, out);
}

}  // namespace see_events
