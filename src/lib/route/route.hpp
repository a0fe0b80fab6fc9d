#pragma once

#include <string>
#include <utility>

#include "src/lib/engine/context.hpp"
#include "src/lib/route/mae_record.hpp"

namespace route {

// A route that the router mounts on a route group: it answers one method and one path.
class Route {
 public:
  virtual ~Route() = default;

  // Binds the request, runs the action and answers; gives the action's records.
  virtual std::pair<MaeIn, MaeOut> Act(engine::Context& c) const = 0;
  // "GET" or "POST".
  virtual std::string GetMethod() const = 0;
  // The path relative to the group, without a leading slash ("show-garden").
  virtual std::string GetRoutePath() const = 0;
};

}  // namespace route
