/*
 * Mounts a Route on a group, wrapped in the route middleware.
 */
#include "src/lib/router/router.hpp"

#include <string>
#include <utility>

namespace router {

void Router::AddRoute(engine::RouterGroup& group, std::shared_ptr<const route::Route> route) const {
  const std::string method = route->GetMethod();
  const std::string path = route->GetRoutePath();
  // The lambda copies the pointer before the move on the next line, so the route lives as long as
  // its handler.
  auto act = [route](engine::Context& c) { return route->Act(c); };
  group.Handle(method, path, MaeMiddleware->Act(std::move(act), std::move(route)));
}

}  // namespace router
