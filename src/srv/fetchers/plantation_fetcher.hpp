#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/plantation.hpp"

namespace fetchers {

using PlantationFetcher = fetcher::EntityFetcher<mdl::Plantation>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::Plantation>;
