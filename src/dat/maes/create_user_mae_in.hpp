#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_user_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of create_user: the request and where it came from.
struct CreateUserMaeIn {
  maes::CreateUserMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
