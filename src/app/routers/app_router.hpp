#pragma once

#include <memory>

#include "src/lib/engine/router_group.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"

namespace routers {

// The group "/app" behind the token check: the HTML application; its page routes are mounted here.
struct AppRouter : router::Mountable {
  static constexpr const char* kPath = "/app";

  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware;

  void Act(const ctx::Context& c, engine::Engine& engine) const override;
  // The group with the token check in front, before any route is added to it.
  engine::RouterGroup group(engine::Engine& engine) const;
  void configureRoutes(engine::RouterGroup& group) const;

  TAVORO_FIELDS(JwtMiddleware)
};

}  // namespace routers
