#pragma once

#include <string>

namespace in_context {

// Whether a posted field was present in the request, even with an empty value.
struct RequestPresence {
  std::string Section;
  std::string Key;
  bool Presence = false;
};

}  // namespace in_context
