/*
 * Mounts a group at kPath behind JwtMiddleware and then leaves it empty, since configureRoutes
 * adds no routes. JwtMiddleware is dereferenced, so it must be set before Act.
 */
#include "src/app/routers/AjxRouter.hpp"

#include "src/app/routers/RouteHandler.hpp"

namespace routers {

void AjxRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup protectedGroup = group(engine);
  configureRoutes(protectedGroup);
}

engine::RouterGroup AjxRouter::group(engine::Engine& engine) const {
  return ProtectedGroup(engine, kPath, *JwtMiddleware);
}

void AjxRouter::configureRoutes(engine::RouterGroup&) const {}

}  // namespace routers
