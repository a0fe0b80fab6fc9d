#pragma once

#include <string>

namespace uuider {

// Random version 4 UUIDs in the 36-character text form, drawn from the cryptographic source.
class Uuider {
 public:
  // Raises fault::Raised carrying the random source's error when it fails.
  std::string GenerateUuid() const;
};

}  // namespace uuider
