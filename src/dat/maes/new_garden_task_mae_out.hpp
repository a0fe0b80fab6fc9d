#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/new_garden_task_mae_in.hpp"
#include "src/dat/maes/new_garden_task_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of new_garden_task. Ctx is the context Act was called with; it lives as long as the
// request.
struct NewGardenTaskMaeOut {
  std::shared_ptr<maes::NewGardenTaskMaeIn> In;
  maes::NewGardenTaskMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
