/*
 * Fills the JSON routes' request context with the request URI.
 */
#include "src/lib/route/api_route.hpp"

namespace route {

void ApiRoute::PopulateInContext(const engine::Context& c, in_context::InContext& inContext) const {
  inContext.Location = c.RequestURI();
}

}  // namespace route
