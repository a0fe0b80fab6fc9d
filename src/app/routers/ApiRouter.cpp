/*
 * Builds the protected group at kPath with JwtMiddleware in front, then calls configureRoutes,
 * which here registers nothing. JwtMiddleware is dereferenced, so it must not be null.
 */
#include "src/app/routers/ApiRouter.hpp"

#include "src/app/routers/RouteHandler.hpp"

namespace routers {

void ApiRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup protectedGroup = group(engine);
  configureRoutes(protectedGroup);
}

engine::RouterGroup ApiRouter::group(engine::Engine& engine) const {
  return ProtectedGroup(engine, kPath, *JwtMiddleware);
}

void ApiRouter::configureRoutes(engine::RouterGroup&) const {}

}  // namespace routers
