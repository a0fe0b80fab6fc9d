#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden.hpp"

namespace maes {

// What the steps of delete_garden produce.
struct DeleteGardenMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
