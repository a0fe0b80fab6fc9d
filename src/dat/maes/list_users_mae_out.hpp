#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_users_mae_in.hpp"
#include "src/dat/maes/list_users_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of list_users. Ctx is the context Act was called with; it lives as long as the
// request.
struct ListUsersMaeOut {
  std::shared_ptr<maes::ListUsersMaeIn> In;
  maes::ListUsersMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
