#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/perform_analyse_mae_in_req.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The input of perform_analyse: the request and where it came from.
struct PerformAnalyseMaeIn {
  maes::PerformAnalyseMaeInReq Request;
  in_context::InContext Context;

  TAVORO_FIELDS(Request, Context)
};

}  // namespace maes
