#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/delete_plantation_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of delete_plantation: the request and where it came from.
struct DeletePlantationMaeIn {
  maes::DeletePlantationMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
