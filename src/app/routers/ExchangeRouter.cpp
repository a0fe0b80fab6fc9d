/*
 * Act ignores its context and engine, so mounting this router adds nothing.
 */
#include "src/app/routers/ExchangeRouter.hpp"

namespace routers {

void ExchangeRouter::Act(const ctx::Context&, engine::Engine&) const {}

}  // namespace routers
