#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/garden.hpp"

namespace searchers {

using GardenSearcher = searchers::EntitySearcher<mdl::Garden>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::Garden>;
