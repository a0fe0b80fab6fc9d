#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/plant.hpp"

namespace hydrators {

using PlantHydrator = hydrator::EntityHydrator<mdl::Plant>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::Plant>;
