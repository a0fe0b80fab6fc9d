#pragma once

#include <string>

namespace jsoner {

// A JSON value kept as its text. Written as that JSON (validated and compacted, with the same
// HTML-safe escapes as everything else the writer emits); an empty text is written as null.
struct RawJson {
  std::string Text;

  friend bool operator==(const RawJson&, const RawJson&) = default;
};

}  // namespace jsoner
