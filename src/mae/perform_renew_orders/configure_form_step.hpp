/*
 * Declares the configure-form step of the perform_renew_orders action. Its Act passes the context,
 * input, output, the dereferenced presenter and Maestro to mae_kit::ConfigureToolForm and returns
 * that step answer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/perform_renew_orders_mae_in.hpp"
#include "src/dat/maes/perform_renew_orders_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/perform_renew_orders_form_presenter.hpp"

namespace perform_renew_orders {

struct ConfigureFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  // Dereferenced with no null check in Act, so it must be set before the step runs.
  std::shared_ptr<form_presenters::PerformRenewOrdersFormPresenter> PerformRenewOrdersFormPresenter;

  maestro::StepAnswer Act(const ctx::Context& c, maes::PerformRenewOrdersMaeIn& in,
                          maes::PerformRenewOrdersMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PerformRenewOrdersFormPresenter)
};

}  // namespace perform_renew_orders
