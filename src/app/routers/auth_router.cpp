/*
 * Mounts the open "/auth" group: refresh, login and logout come from the JWT middleware, and
 * app-login comes from a plain route.
 */
#include "src/app/routers/auth_router.hpp"

#include "src/app/routers/route_handler.hpp"

namespace routers {

void AuthRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup auth = engine.Group("/auth");
  JwtMiddleware->checkInitialization();
  auth.GET("/refresh_token", JwtMiddleware->RefreshRoute());
  JwtMiddleware->checkInitialization();
  auth.POST("/login", JwtMiddleware->LoginRoute());
  JwtMiddleware->checkInitialization();
  auth.GET("/logout", JwtMiddleware->LogoutRoute());
  // Wrapped by RouteHandler, so no initialization check precedes it.
  auth.GET("/app-login", RouteHandler(AppLoginMiscRoute));
}

}  // namespace routers
