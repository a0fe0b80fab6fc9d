#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/plantation.hpp"

namespace hydrators {

using PlantationHydrator = hydrator::EntityHydrator<mdl::Plantation>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::Plantation>;
