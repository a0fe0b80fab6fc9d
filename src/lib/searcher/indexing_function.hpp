#pragma once

#include <functional>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/searcher/search_value.hpp"

namespace searcher {

// Builds the whole index afresh: every row, in the order hits are to come. Failures are raised.
using IndexingFunction = std::function<std::vector<SearchValue>(const ctx::Context&)>;

}  // namespace searcher
