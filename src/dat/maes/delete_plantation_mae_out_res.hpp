#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plantation.hpp"

namespace maes {

// What the steps of delete_plantation produce.
struct DeletePlantationMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
