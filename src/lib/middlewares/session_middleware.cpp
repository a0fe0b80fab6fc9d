#include "src/lib/middlewares/session_middleware.hpp"

#include <utility>

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/flash/session.hpp"
#include "src/lib/time/time_ipl.hpp"

namespace middlewares {

engine::HandlerFunc SessionMiddleware::Act() const {
  auto store = std::make_shared<const flash::SessionStore>(newStore());
  return [store = std::move(store)](engine::Context& c) {
    // The session stays on the request after the chain returns or fails, so the recovery
    // layer outside this one can still take its flashes.
    c.Set(std::string(ctx::kSessionKey), std::make_shared<flash::Session>(store, c));
    c.Next();
  };
}

flash::SessionStore SessionMiddleware::newStore() const {
  std::string key = Config->MustGetEnvValue(ctx::Background(), "SESSION_SECRET_KEY");
  if (key.empty()) erro::P(erro::N("SESSION_SECRET_KEY environment variable not set"));
  auto clock = Data.Clock ? Data.Clock : std::make_shared<const clocks::TimeIpl>();
  return flash::SessionStore(std::move(key), std::move(clock));
}

}  // namespace middlewares
