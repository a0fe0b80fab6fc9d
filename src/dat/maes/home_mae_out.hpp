#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/home_mae_in.hpp"
#include "src/dat/maes/home_mae_out_res.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"

namespace maes {

// The output of home. Ctx is the context Act was called with; it lives as long as the request.
struct HomeMaeOut {
  std::shared_ptr<maes::HomeMaeIn> In;
  maes::HomeMaeOutRes Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

}  // namespace maes
