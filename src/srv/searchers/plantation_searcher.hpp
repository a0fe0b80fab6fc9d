#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/plantation.hpp"

namespace searchers {

using PlantationSearcher = searchers::EntitySearcher<mdl::Plantation>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::Plantation>;
