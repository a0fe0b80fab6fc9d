/*
 * Declares the configure-form step of the see_planner action, which that action runs after its see
 * step. Act passes the context, input, output and the dereferenced Maestro to
 * mae_kit::ConfigureEmptyForm.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/see_planner_mae_in.hpp"
#include "src/dat/maes/see_planner_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/perform_planner_form_presenter.hpp"

namespace see_planner {

struct ConfigureFormStep {
  // Dereferenced in Act with no null check, so it must be filled before the step runs.
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<form_presenters::PerformPlannerFormPresenter> PerformPlannerFormPresenter;

  maestro::StepAnswer Act(const ctx::Context& c, maes::SeePlannerMaeIn& in,
                          maes::SeePlannerMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PerformPlannerFormPresenter)
};

}  // namespace see_planner
