#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant_task.hpp"

namespace maes {

// What the steps of delete_plant_task produce.
struct DeletePlantTaskMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
