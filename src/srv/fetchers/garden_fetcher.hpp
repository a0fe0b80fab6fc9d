#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/garden.hpp"

namespace fetchers {

using GardenFetcher = fetcher::EntityFetcher<mdl::Garden>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::Garden>;
