#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plant_task_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of edit_plant_task: the request and where it came from.
struct EditPlantTaskMaeIn {
  maes::EditPlantTaskMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
