#pragma once

#include <string>

#include "src/lib/engine/headers.hpp"

namespace engine {

// The answer a request produced, buffered whole until the chain returns.
struct Response {
  int status = 200;
  Headers headers;
  std::string body;
};

}  // namespace engine
