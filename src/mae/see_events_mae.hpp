#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/see_events_mae_in.hpp"
#include "src/dat/maes/see_events_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/see_events/configure_form_step.hpp"
#include "src/mae/see_events/see_step.hpp"

namespace mae {

// The see_events action: hands its steps, in order, to the step runner.
struct SeeEventsMae {
  using In = maes::SeeEventsMaeIn;
  using Out = maes::SeeEventsMaeOut;

  std::shared_ptr<see_events::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<see_events::SeeStep> SeeStep;

  std::pair<std::shared_ptr<maes::SeeEventsMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::SeeEventsMaeIn> in) const;

  TAVORO_FIELDS(ConfigureFormStep, Maestro, SeeStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, SeeEventsMae);
