// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_analyse/configure_form_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace perform_analyse {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::PerformAnalyseMaeIn& in,
                                           maes::PerformAnalyseMaeOut& out) const {
  return mae_kit::ConfigureEmptyForm(c, in, out, *Maestro);
}

}  // namespace perform_analyse
