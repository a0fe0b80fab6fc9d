#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/app/routing/misc_routes/app_login_misc_route.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"

namespace routers {

// The login endpoints under "/auth", open without a token.
struct AuthRouter : router::Mountable {
  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware;
  std::shared_ptr<misc_routes::AppLoginMiscRoute> AppLoginMiscRoute;

  // Raises "JwtMiddleware has not been initialized" before the token handlers are taken.
  void Act(const ctx::Context& c, engine::Engine& engine) const override;
  // The login: checked against the configured password, nothing stored.
  std::vector<std::string> ReadOnlyPaths() const override { return {"/auth/login"}; }

  TAVORO_FIELDS(JwtMiddleware, AppLoginMiscRoute)
};

}  // namespace routers
