/*
 * Declares the configure-form step of the see_events action, which the action runs after its see
 * step. Act passes the context, input, output and the dereferenced Maestro to
 * mae_kit::ConfigureEmptyForm.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/see_events_mae_in.hpp"
#include "src/dat/maes/see_events_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/perform_events_form_presenter.hpp"

namespace see_events {

struct ConfigureFormStep {
  // Dereferenced in Act without a check, so it must be set before the step runs.
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<form_presenters::PerformEventsFormPresenter> PerformEventsFormPresenter;

  maestro::StepAnswer Act(const ctx::Context& c, maes::SeeEventsMaeIn& in,
                          maes::SeeEventsMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PerformEventsFormPresenter)
};

}  // namespace see_events
