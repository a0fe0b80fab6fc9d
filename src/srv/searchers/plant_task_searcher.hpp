#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/plant_task.hpp"

namespace searchers {

using PlantTaskSearcher = searchers::EntitySearcher<mdl::PlantTask>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::PlantTask>;
