// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_images_routine/validate_form_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace perform_images_routine {

maestro::StepAnswer ValidateFormStep::Act(const ctx::Context& c,
                                          maes::PerformImagesRoutineMaeIn& in,
                                          maes::PerformImagesRoutineMaeOut& out) const {
  return mae_kit::ValidateToolForm(c, in, out, *PerformImagesRoutineFormValidator, *Maestro);
}

}  // namespace perform_images_routine
