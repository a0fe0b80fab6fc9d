#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden_task.hpp"

namespace maes {

// What the steps of delete_garden_task produce.
struct DeleteGardenTaskMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
