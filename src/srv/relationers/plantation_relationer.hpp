#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/plantation.hpp"

namespace relationers {

using PlantationRelationer = relationer::EntityRelationer<mdl::Plantation>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::Plantation>;
