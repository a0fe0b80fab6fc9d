#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/plant.hpp"

namespace searchers {

using PlantSearcher = searchers::EntitySearcher<mdl::Plant>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::Plant>;
