#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "src/lib/searcher/search_index.hpp"

namespace searcher {

// The index's own state, guarded by mu. A stored list of rows is never changed, only replaced
// whole, so a search may keep reading the list it took after letting go of the lock.
struct SearcherData {
  mutable std::mutex mu;
  std::shared_ptr<const SearchIndex> values = std::make_shared<const SearchIndex>();
  // The write generation the stored rows were built at; none before the first build.
  std::optional<std::uint64_t> generation;
  bool ready = false;
  bool indexing = false;
};

}  // namespace searcher
