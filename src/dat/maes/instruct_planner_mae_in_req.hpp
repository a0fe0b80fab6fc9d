#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/instruct_planner_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a instruct_planner request asks for.
struct InstructPlannerMaeInReq {
  forms::InstructPlannerForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
