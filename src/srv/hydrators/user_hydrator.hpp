#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/hydrator/entity_hydrator.hpp"
#include "src/mdl/user.hpp"

namespace hydrators {

using UserHydrator = hydrator::EntityHydrator<mdl::User>;

}  // namespace hydrators

extern template class hydrator::EntityHydrator<mdl::User>;
