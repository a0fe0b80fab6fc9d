/*
 * Declares the validate-form step of the perform_renew_orders action. It holds the step runner and
 * the renew-orders validator, and its const Act receives the input and output by non-const
 * reference.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/perform_renew_orders_mae_in.hpp"
#include "src/dat/maes/perform_renew_orders_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/perform_renew_orders_form_validator.hpp"

namespace perform_renew_orders {

struct ValidateFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  // Starts null like every shared_ptr member, so it has to be filled before Act can use it.
  std::shared_ptr<form_validators::PerformRenewOrdersFormValidator> PerformRenewOrdersFormValidator;

  maestro::StepAnswer Act(const ctx::Context& c, maes::PerformRenewOrdersMaeIn& in,
                          maes::PerformRenewOrdersMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PerformRenewOrdersFormValidator)
};

}  // namespace perform_renew_orders
