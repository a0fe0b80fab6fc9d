#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_gardens_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of list_gardens: the request and where it came from.
struct ListGardensMaeIn {
  maes::ListGardensMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
