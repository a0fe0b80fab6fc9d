#pragma once

#include <string>

#include "base/tempo/instant.hpp"

namespace tempo {

// The outcome of reading a text as an instant: the value, or the reason it could not be read.
struct Parsed {
  Instant Value;
  std::string Error;  // empty on success

  bool Ok() const { return Error.empty(); }
};

}  // namespace tempo
