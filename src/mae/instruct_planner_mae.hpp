#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/instruct_planner_mae_in.hpp"
#include "src/dat/maes/instruct_planner_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/instruct_planner/perform_step.hpp"

namespace mae {

// The instruct_planner action: hands its steps, in order, to the step runner.
struct InstructPlannerMae {
  using In = maes::InstructPlannerMaeIn;
  using Out = maes::InstructPlannerMaeOut;

  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<instruct_planner::PerformStep> PerformStep;

  std::pair<std::shared_ptr<maes::InstructPlannerMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::InstructPlannerMaeIn> in) const;

  TAVORO_FIELDS(Maestro, PerformStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, InstructPlannerMae);
