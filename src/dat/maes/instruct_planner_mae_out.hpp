#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/instruct_planner_mae_in.hpp"
#include "src/dat/maes/instruct_planner_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of instruct_planner. Ctx is the context Act was called with; it lives as long as the
// request.
struct InstructPlannerMaeOut {
  std::shared_ptr<maes::InstructPlannerMaeIn> In;
  maes::InstructPlannerMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
