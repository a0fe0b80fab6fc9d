#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_garden_task_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a create_garden_task request asks for.
struct CreateGardenTaskMaeInReq {
  forms::CreateGardenTaskForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
