#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/garden_task.hpp"

namespace relationers {

using GardenTaskRelationer = relationer::EntityRelationer<mdl::GardenTask>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::GardenTask>;
