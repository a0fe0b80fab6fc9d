#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_plant_mae_in.hpp"
#include "src/dat/maes/create_plant_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of create_plant. Ctx is the context Act was called with; it lives as long as the
// request.
struct CreatePlantMaeOut {
  std::shared_ptr<maes::CreatePlantMaeIn> In;
  maes::CreatePlantMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
