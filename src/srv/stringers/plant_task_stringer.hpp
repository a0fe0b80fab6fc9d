#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/plant_task.hpp"

namespace stringers {

using PlantTaskStringer = stringer::EntityStringer<mdl::PlantTask>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::PlantTask>;
