/*
 * Declares the configure-form step of the perform_images_routine action, holding the step runner
 * and the presenter for that routine's form. Act gets the input and output as non-const
 * references, so it may change both in place.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/perform_images_routine_mae_in.hpp"
#include "src/dat/maes/perform_images_routine_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/perform_images_routine_form_presenter.hpp"

namespace perform_images_routine {

struct ConfigureFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  // Held by shared pointer and null until filled in; no null check is shown for it here.
  std::shared_ptr<form_presenters::PerformImagesRoutineFormPresenter>
      PerformImagesRoutineFormPresenter;

  maestro::StepAnswer Act(const ctx::Context& c, maes::PerformImagesRoutineMaeIn& in,
                          maes::PerformImagesRoutineMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PerformImagesRoutineFormPresenter)
};

}  // namespace perform_images_routine
