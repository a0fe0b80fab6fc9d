#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_planner_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a see_planner request asks for.
struct SeePlannerMaeInReq {
  forms::PerformPlannerForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
