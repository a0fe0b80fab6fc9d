#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/plant.hpp"

namespace stringers {

using PlantStringer = stringer::EntityStringer<mdl::Plant>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::Plant>;
