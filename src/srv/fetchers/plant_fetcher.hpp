#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/plant.hpp"

namespace fetchers {

using PlantFetcher = fetcher::EntityFetcher<mdl::Plant>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::Plant>;
