#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/garden_task.hpp"

namespace hydrators {

using GardenTaskHydrator = hydrator::EntityHydrator<mdl::GardenTask>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::GardenTask>;
