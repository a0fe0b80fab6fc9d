#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_planner_form.hpp"
#include "src/dat/maes/form_scope.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of see_planner produce.
struct SeePlannerMaeOutRes {
  maes::FormScope<forms::PerformPlannerForm> FormScope;

  TAVORO_FIELDS(FormScope)
};

}  // namespace maes
