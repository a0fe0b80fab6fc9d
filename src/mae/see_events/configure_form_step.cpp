// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_events/configure_form_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace see_events {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::SeeEventsMaeIn& in,
                                           maes::SeeEventsMaeOut& out) const {
  return mae_kit::ConfigureEmptyForm(c, in, out, *Maestro);
}

}  // namespace see_events
