#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/plant_task.hpp"

namespace relationers {

using PlantTaskRelationer = relationer::EntityRelationer<mdl::PlantTask>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::PlantTask>;
