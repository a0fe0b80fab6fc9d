#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/garden_task.hpp"

namespace stringers {

using GardenTaskStringer = stringer::EntityStringer<mdl::GardenTask>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::GardenTask>;
