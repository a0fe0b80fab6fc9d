#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant.hpp"

namespace maes {

// What the steps of delete_plant produce.
struct DeletePlantMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
