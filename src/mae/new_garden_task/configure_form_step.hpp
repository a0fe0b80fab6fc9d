/*
 * Declares the new_garden_task form step, holding a garden task form presenter and a Maestro; the
 * task action's Act runs it after authorization and before the breadcrumb step.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/new_garden_task_mae_in.hpp"
#include "src/dat/maes/new_garden_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/create_garden_task_form_presenter.hpp"

namespace new_garden_task {

struct ConfigureFormStep {
  std::shared_ptr<form_presenters::CreateGardenTaskFormPresenter> CreateGardenTaskFormPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Act is const, but out is a non-const reference, so what it writes lands in the caller's
  // output.
  maestro::StepAnswer Act(const ctx::Context& c, maes::NewGardenTaskMaeIn& in,
                          maes::NewGardenTaskMaeOut& out) const;

  TAVORO_FIELDS(CreateGardenTaskFormPresenter, Maestro)
};

}  // namespace new_garden_task
