#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_plant_task_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a create_plant_task request asks for.
struct CreatePlantTaskMaeInReq {
  forms::CreatePlantTaskForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
