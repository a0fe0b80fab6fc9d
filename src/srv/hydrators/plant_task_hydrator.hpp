#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/plant_task.hpp"

namespace hydrators {

using PlantTaskHydrator = hydrator::EntityHydrator<mdl::PlantTask>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::PlantTask>;
