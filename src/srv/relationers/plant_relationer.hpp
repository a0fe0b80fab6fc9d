#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/plant.hpp"

namespace relationers {

using PlantRelationer = relationer::EntityRelationer<mdl::Plant>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::Plant>;
