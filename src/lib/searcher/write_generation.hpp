#pragma once

#include <cstdint>

namespace searcher {

// The number of writes the process has made to the entity tables, so far as the search index
// cares: a built index remembers the number it was built at and is rebuilt only once the number
// has moved. Writers bump it after their write has committed (a bump for a write that failed
// or rolled back only costs one needless rebuild); a bump before the commit could let a search
// build from the old rows and keep them as current.
class WriteGeneration {
 public:
  static std::uint64_t Current();
  static void Bump();
};

// Bumps the generation when it goes out of scope: declared first in a write, it bumps once the
// write has returned, whichever way it ends.
class BumpWhenWritten {
 public:
  BumpWhenWritten() = default;
  BumpWhenWritten(const BumpWhenWritten&) = delete;
  BumpWhenWritten& operator=(const BumpWhenWritten&) = delete;
  ~BumpWhenWritten() { WriteGeneration::Bump(); }
};

}  // namespace searcher
