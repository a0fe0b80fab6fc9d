#include "src/app/routers/api_router.hpp"

#include "src/app/routers/route_handler.hpp"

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
