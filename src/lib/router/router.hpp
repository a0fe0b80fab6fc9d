#pragma once

#include <memory>

#include "src/lib/engine/router_group.hpp"
#include "src/lib/middlewares/mae_middleware.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/route.hpp"

namespace router {

// Mounts page routes on their route group.
struct Router {
  std::shared_ptr<middlewares::MaeMiddleware> MaeMiddleware;

  // One handler for the route's method at the group's path joined with the route's path (the
  // group's own path for an empty one), the route middleware around the route's Act.
  void AddRoute(engine::RouterGroup& group, std::shared_ptr<const route::Route> route) const;

  TAVORO_FIELDS(MaeMiddleware)
};

}  // namespace router
