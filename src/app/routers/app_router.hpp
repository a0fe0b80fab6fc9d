#pragma once

#include <memory>
#include <tuple>

#include "src/app/routers/page_routes.hpp"
#include "src/lib/engine/router_group.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"
#include "src/lib/router/router.hpp"

namespace routers {

// The group "/app" behind the token check: the HTML application. Its page routes are the
// fields of PageRoutes, one per route under the route's type name (written by
// tools/kinds/generate.py); they are mounted in that list's order.
struct AppRouter : router::Mountable, PageRoutes {
  static constexpr const char* kPath = "/app";

  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware;
  std::shared_ptr<router::Router> Router;

  void Act(const ctx::Context& c, engine::Engine& engine) const override;
  // The group with the token check in front, before any route is added to it.
  engine::RouterGroup group(engine::Engine& engine) const;
  void configureRoutes(engine::RouterGroup& group) const;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple_cat(PageRoutes::TavoroFields<Self>(),
                          std::tuple{reflect::Field{"JwtMiddleware", &Self::JwtMiddleware},
                                     reflect::Field{"Router", &Self::Router}});
  }
};

}  // namespace routers
