/*
 * Gives ExchangeRouter an Act that registers no route on the engine.
 */
#include "src/app/routers/exchange_router.hpp"

namespace routers {

void ExchangeRouter::Act(const ctx::Context&, engine::Engine&) const {}

}  // namespace routers
