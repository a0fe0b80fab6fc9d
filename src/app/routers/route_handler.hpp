#pragma once

#include <memory>
#include <utility>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/engine/router_group.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"

namespace routers {

// The handler that runs a plain route object (one that writes its own answer).
template <class Route>
engine::HandlerFunc RouteHandler(std::shared_ptr<Route> route) {
  return [route = std::move(route)](engine::Context& c) { route->Act(c); };
}

// A group whose every route sits behind the token check.
inline engine::RouterGroup ProtectedGroup(engine::RouterGroup& root, std::string_view path,
                                          const middlewares::JwtMiddleware& jwt) {
  engine::RouterGroup group = root.Group(path);
  group.Use(jwt.Act());
  return group;
}

}  // namespace routers
