/*
 * Declares the perform step of the perform_renew_orders action; its Act calls mae_kit::Perform
 * with the dereferenced Maestro and the fixed text "Renew Orders performed".
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/perform_renew_orders_mae_in.hpp"
#include "src/dat/maes/perform_renew_orders_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace perform_renew_orders {

struct PerformStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::PerformRenewOrdersMaeIn& in,
                          maes::PerformRenewOrdersMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace perform_renew_orders
