#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/see_renew_orders_mae_in.hpp"
#include "src/dat/maes/see_renew_orders_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/see_renew_orders/configure_form_step.hpp"
#include "src/mae/see_renew_orders/see_step.hpp"

namespace mae {

// The see_renew_orders action: hands its steps, in order, to the step runner.
struct SeeRenewOrdersMae {
  using In = maes::SeeRenewOrdersMaeIn;
  using Out = maes::SeeRenewOrdersMaeOut;

  std::shared_ptr<see_renew_orders::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<see_renew_orders::SeeStep> SeeStep;

  std::pair<std::shared_ptr<maes::SeeRenewOrdersMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::SeeRenewOrdersMaeIn> in) const;

  TAVORO_FIELDS(ConfigureFormStep, Maestro, SeeStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, SeeRenewOrdersMae);
