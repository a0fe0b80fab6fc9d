#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_plant_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of create_plant: the request and where it came from.
struct CreatePlantMaeIn {
  maes::CreatePlantMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
