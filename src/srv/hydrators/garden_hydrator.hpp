#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/garden.hpp"

namespace hydrators {

using GardenHydrator = hydrator::EntityHydrator<mdl::Garden>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::Garden>;
