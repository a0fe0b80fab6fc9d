#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/garden.hpp"

namespace stringers {

using GardenStringer = stringer::EntityStringer<mdl::Garden>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::Garden>;
