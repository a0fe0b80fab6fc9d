/*
 * Declares the perform_images_routine action, whose Act runs configure form, validate form and
 * perform in that order through mae_kit::Run. The members below are alphabetical, not in run
 * order.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/perform_images_routine_mae_in.hpp"
#include "src/dat/maes/perform_images_routine_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/perform_images_routine/configure_form_step.hpp"
#include "src/mae/perform_images_routine/perform_step.hpp"
#include "src/mae/perform_images_routine/validate_form_step.hpp"

namespace mae {

// The perform_images_routine action: hands its steps, in order, to the step runner.
struct PerformImagesRoutineMae {
  using In = maes::PerformImagesRoutineMaeIn;
  using Out = maes::PerformImagesRoutineMaeOut;

  std::shared_ptr<perform_images_routine::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  // Its Act passes mae_kit::Perform the dereferenced Maestro and the fixed text "Images Routine
  // performed".
  std::shared_ptr<perform_images_routine::PerformStep> PerformStep;
  // Its Act dereferences PerformImagesRoutineFormValidator and Maestro for
  // mae_kit::ValidateToolForm, so both must be non-null before the action runs.
  std::shared_ptr<perform_images_routine::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::PerformImagesRoutineMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::PerformImagesRoutineMaeIn> in) const;

  TAVORO_FIELDS(ConfigureFormStep, Maestro, PerformStep, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, PerformImagesRoutineMae);
