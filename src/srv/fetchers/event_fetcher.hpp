#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/fetcher/set_fetcher.hpp"
#include "src/mdl/event.hpp"

namespace fetchers {

using EventFetcher = fetcher::SetFetcher<mdl::Event>;

}  // namespace fetchers

extern template class fetcher::SetFetcher<mdl::Event>;
