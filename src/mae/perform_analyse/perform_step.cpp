// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_analyse/perform_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace perform_analyse {

maestro::StepAnswer PerformStep::Act(const ctx::Context& c, maes::PerformAnalyseMaeIn& in,
                                     maes::PerformAnalyseMaeOut& out) const {
  return mae_kit::Perform(c, in, out, *Maestro, "Analyse performed");
}

}  // namespace perform_analyse
