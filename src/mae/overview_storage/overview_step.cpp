// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/overview_storage/overview_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace overview_storage {

maestro::StepAnswer OverviewStep::Act(const ctx::Context& c, maes::OverviewStorageMaeIn& in,
                                      maes::OverviewStorageMaeOut& out) const {
  return mae_kit::Nothing(c, in, out);
}

}  // namespace overview_storage
