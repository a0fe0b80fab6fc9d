#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/seed_program.hpp"

namespace maes {

// What the steps of delete_seed_program produce.
struct DeleteSeedProgramMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
