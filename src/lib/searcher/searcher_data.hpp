#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "src/lib/searcher/search_index.hpp"

namespace searcher {

// One built share of the index, with the count of changes it was read at (none: read it again
// on the next rebuild).
struct BuiltPart {
  std::shared_ptr<const SearchIndex> rows;
  std::optional<std::uint64_t> changes;
};

// The index's own state, guarded by mu. A stored list of shares is never changed, only replaced
// whole, so a search may keep reading the list it took after letting go of the lock; the rows
// are the shares' rows in turn.
struct SearcherData {
  mutable std::mutex mu;
  std::shared_ptr<const std::vector<BuiltPart>> values =
      std::make_shared<const std::vector<BuiltPart>>();
  // The write generation the stored rows were built at; none before the first build.
  std::optional<std::uint64_t> generation;
  // The count of outside changes they were built at; none when it was not known.
  std::optional<std::uint64_t> outside;
  bool ready = false;
  bool indexing = false;
};

}  // namespace searcher
