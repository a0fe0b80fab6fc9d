#include "src/lib/middlewares/session_middleware.hpp"

#include <utility>

#include "src/lib/engine/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/middlewares/session.hpp"
#include "src/lib/time/time_ipl.hpp"

namespace middlewares {

engine::HandlerFunc SessionMiddleware::Act() const {
  auto store = std::make_shared<const SessionStore>(newStore());
  return [store = std::move(store)](engine::Context& c) {
    // The session stays on the request after the chain returns or fails, so the recovery
    // layer outside this one can still take its flashes.
    c.Set(std::string(Session::kRequestKey), std::make_shared<Session>(store, c));
    c.Next();
  };
}

SessionStore SessionMiddleware::newStore() const {
  std::string key = Config->MustGetEnvValue(ctx::Background(), "SESSION_SECRET_KEY");
  if (key.empty()) erro::P(erro::N("SESSION_SECRET_KEY environment variable not set"));
  auto clock = Data.Clock ? Data.Clock : std::make_shared<const clocks::TimeIpl>();
  return SessionStore(std::move(key), std::move(clock));
}

}  // namespace middlewares
