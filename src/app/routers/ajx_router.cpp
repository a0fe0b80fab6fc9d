/*
 * Mounts "/ajx" behind JwtMiddleware and registers two POST routes, autocomplete and search, each
 * through RouteHandler. Act builds the group first, so both routes sit behind the check.
 */
#include "src/app/routers/ajx_router.hpp"

#include "src/app/routers/route_handler.hpp"

namespace routers {

void AjxRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup protectedGroup = group(engine);
  configureRoutes(protectedGroup);
}

std::vector<std::string> AjxRouter::ReadOnlyPaths() const {
  // Yields "/ajx/autocomplete" and "/ajx/search", the full forms of the names registered below.
  return {std::string(kPath) + "/autocomplete", std::string(kPath) + "/search"};
}

engine::RouterGroup AjxRouter::group(engine::Engine& engine) const {
  return ProtectedGroup(engine, kPath, *JwtMiddleware);
}

void AjxRouter::configureRoutes(engine::RouterGroup& group) const {
  group.POST("autocomplete", RouteHandler(AutocompleteAjxRoute));
  group.POST("search", RouteHandler(SearchAjxRoute));
}

}  // namespace routers
