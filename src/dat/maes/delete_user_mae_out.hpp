#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_user_mae_in.hpp"
#include "src/dat/maes/delete_user_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of delete_user. Ctx is the context Act was called with; it lives as long as the
// request.
struct DeleteUserMaeOut {
  std::shared_ptr<maes::DeleteUserMaeIn> In;
  maes::DeleteUserMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
