#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/garden_task.hpp"

namespace searchers {

using GardenTaskSearcher = searchers::EntitySearcher<mdl::GardenTask>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::GardenTask>;
