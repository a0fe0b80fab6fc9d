#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/event.hpp"

namespace hydrators {

using EventHydrator = hydrator::EntityHydrator<mdl::Event>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::Event>;
