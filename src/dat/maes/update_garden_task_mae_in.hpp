#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_garden_task_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of update_garden_task: the request and where it came from.
struct UpdateGardenTaskMaeIn {
  maes::UpdateGardenTaskMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
