#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/garden_task.hpp"

namespace fetchers {

using GardenTaskFetcher = fetcher::EntityFetcher<mdl::GardenTask>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::GardenTask>;
