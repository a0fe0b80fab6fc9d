#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/plantation.hpp"

namespace stringers {

using PlantationStringer = stringer::EntityStringer<mdl::Plantation>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::Plantation>;
