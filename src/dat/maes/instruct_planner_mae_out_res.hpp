#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/instruct_planner_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of instruct_planner produce.
struct InstructPlannerMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
