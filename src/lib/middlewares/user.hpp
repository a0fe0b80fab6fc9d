#pragma once

#include <string>

namespace middlewares {

// The identity of a request that passed the token check: the login name.
struct User {
  std::string Id = "";
};

}  // namespace middlewares
