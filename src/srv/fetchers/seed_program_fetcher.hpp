#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/seed_program.hpp"

namespace fetchers {

using SeedProgramFetcher = fetcher::EntityFetcher<mdl::SeedProgram>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::SeedProgram>;
