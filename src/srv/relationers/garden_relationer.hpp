#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/garden.hpp"

namespace relationers {

using GardenRelationer = relationer::EntityRelationer<mdl::Garden>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::Garden>;
