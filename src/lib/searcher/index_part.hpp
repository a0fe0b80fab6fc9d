#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "src/lib/ctx/context.hpp"
#include "src/lib/searcher/indexing_function.hpp"

namespace searcher {

// A share of the index that is read on its own, in practice one kind: its rows, and the count
// of changes to what they are read from, read before them. While that count stays as it was
// at the share's last build, a rebuild keeps the share as it is.
struct IndexPart {
  // No count (an empty function or an empty answer): the share is read again on every rebuild.
  std::function<std::optional<std::uint64_t>(const ctx::Context&)> changes;
  IndexingFunction build;
};

}  // namespace searcher
