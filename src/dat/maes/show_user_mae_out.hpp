#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_user_mae_in.hpp"
#include "src/dat/maes/show_user_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of show_user. Ctx is the context Act was called with; it lives as long as the request.
struct ShowUserMaeOut {
  std::shared_ptr<maes::ShowUserMaeIn> In;
  maes::ShowUserMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
