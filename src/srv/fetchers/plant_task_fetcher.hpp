#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/plant_task.hpp"

namespace fetchers {

using PlantTaskFetcher = fetcher::EntityFetcher<mdl::PlantTask>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::PlantTask>;
