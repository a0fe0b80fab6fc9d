#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_seed_program_mae_in.hpp"
#include "src/dat/maes/delete_seed_program_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of delete_seed_program. Ctx is the context Act was called with; it lives as long as
// the request.
struct DeleteSeedProgramMaeOut {
  std::shared_ptr<maes::DeleteSeedProgramMaeIn> In;
  maes::DeleteSeedProgramMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
