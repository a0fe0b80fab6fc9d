#include "src/app/routers/ajx_router.hpp"

#include "src/app/routers/route_handler.hpp"

namespace routers {

void AjxRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup protectedGroup = group(engine);
  configureRoutes(protectedGroup);
}

engine::RouterGroup AjxRouter::group(engine::Engine& engine) const {
  return ProtectedGroup(engine, kPath, *JwtMiddleware);
}

void AjxRouter::configureRoutes(engine::RouterGroup& group) const {
  group.POST("autocomplete", RouteHandler(AutocompleteAjxRoute));
  group.POST("search", RouteHandler(SearchAjxRoute));
}

}  // namespace routers
