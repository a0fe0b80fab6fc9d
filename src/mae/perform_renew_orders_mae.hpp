/*
 * Declares the perform_renew_orders action: In/Out aliases, shared pointers to its configure,
 * validate and perform steps plus the step runner, and a const Act returning an output or an
 * error. The members are in alphabetical order.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/perform_renew_orders_mae_in.hpp"
#include "src/dat/maes/perform_renew_orders_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/perform_renew_orders/configure_form_step.hpp"
#include "src/mae/perform_renew_orders/perform_step.hpp"
#include "src/mae/perform_renew_orders/validate_form_step.hpp"

namespace mae {

// The perform_renew_orders action: hands its steps, in order, to the step runner.
struct PerformRenewOrdersMae {
  using In = maes::PerformRenewOrdersMaeIn;
  using Out = maes::PerformRenewOrdersMaeOut;

  // Its Act hands mae_kit::ConfigureToolForm a dereferenced PerformRenewOrdersFormPresenter and
  // Maestro, so both must be set.
  std::shared_ptr<perform_renew_orders::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  // Its Act passes the fixed text "Renew Orders performed" to mae_kit::Perform.
  std::shared_ptr<perform_renew_orders::PerformStep> PerformStep;
  std::shared_ptr<perform_renew_orders::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::PerformRenewOrdersMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::PerformRenewOrdersMaeIn> in) const;

  TAVORO_FIELDS(ConfigureFormStep, Maestro, PerformStep, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, PerformRenewOrdersMae);
