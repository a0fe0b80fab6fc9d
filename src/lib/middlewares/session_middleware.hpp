#pragma once

#include <memory>

#include "src/lib/config/config.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/flash/session_store.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/time/time.hpp"

namespace middlewares {

// Gives every request a cookie session (see Session), signed under SESSION_SECRET_KEY.
class SessionMiddleware {
 public:
  struct DataT {
    // The clock of cookie time stamps; the real clock when left empty.
    std::shared_ptr<const clocks::Time> Clock = nullptr;
  };

  std::shared_ptr<config::Config> Config = nullptr;
  DataT Data = {};

  // Builds the cookie store once (raising when SESSION_SECRET_KEY is absent or empty) and
  // returns the per-request handler.
  engine::HandlerFunc Act() const;
  flash::SessionStore newStore() const;

  TAVORO_FIELDS(Config, Data)
};

}  // namespace middlewares
