#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/see_planner_mae_in.hpp"
#include "src/dat/maes/see_planner_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/see_planner/configure_form_step.hpp"
#include "src/mae/see_planner/see_step.hpp"

namespace mae {

// The see_planner action: hands its steps, in order, to the step runner.
struct SeePlannerMae {
  using In = maes::SeePlannerMaeIn;
  using Out = maes::SeePlannerMaeOut;

  std::shared_ptr<see_planner::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<see_planner::SeeStep> SeeStep;

  std::pair<std::shared_ptr<maes::SeePlannerMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::SeePlannerMaeIn> in) const;

  TAVORO_FIELDS(ConfigureFormStep, Maestro, SeeStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, SeePlannerMae);
