#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/entity_fetcher.hpp"
#include "src/mdl/user.hpp"

namespace fetchers {

using UserFetcher = fetcher::EntityFetcher<mdl::User>;

}  // namespace fetchers

extern template class fetcher::EntityFetcher<mdl::User>;
