#pragma once

#include <functional>

#include "src/lib/ctx/context.hpp"
#include "src/lib/searcher/search_index.hpp"

namespace searcher {

// Builds the whole index afresh: every row, in the order hits are to come. Failures are raised.
using IndexingFunction = std::function<SearchIndex(const ctx::Context&)>;

}  // namespace searcher
