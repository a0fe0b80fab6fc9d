// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_images_routine/perform_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace perform_images_routine {

maestro::StepAnswer PerformStep::Act(const ctx::Context& c, maes::PerformImagesRoutineMaeIn& in,
                                     maes::PerformImagesRoutineMaeOut& out) const {
  return mae_kit::Perform(c, in, out, *Maestro, "Images Routine performed");
}

}  // namespace perform_images_routine
