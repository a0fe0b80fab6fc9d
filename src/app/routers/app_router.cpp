#include "src/app/routers/app_router.hpp"

#include "src/app/routers/route_handler.hpp"

namespace routers {

void AppRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup protectedGroup = group(engine);
  configureRoutes(protectedGroup);
}

engine::RouterGroup AppRouter::group(engine::Engine& engine) const {
  return ProtectedGroup(engine, kPath, *JwtMiddleware);
}

void AppRouter::configureRoutes(engine::RouterGroup& group) const {
  reflect::ForEachField<PageRoutes>([&](auto field) {
    // A router assembled by hand may leave routes out; the container fills every one.
    if (const auto& route = this->*(field.Member)) Router->AddRoute(group, route);
  });
}

}  // namespace routers
