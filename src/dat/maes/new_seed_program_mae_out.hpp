#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/new_seed_program_mae_in.hpp"
#include "src/dat/maes/new_seed_program_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of new_seed_program. Ctx is the context Act was called with; it lives as long as the
// request.
struct NewSeedProgramMaeOut {
  std::shared_ptr<maes::NewSeedProgramMaeIn> In;
  maes::NewSeedProgramMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
