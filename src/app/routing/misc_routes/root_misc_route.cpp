#include "src/app/routing/misc_routes/root_misc_route.hpp"

namespace misc_routes {

// Redirects every request to "/app/" with a temporary 302.
void RootMiscRoute::Act(engine::Context& c) const {
  c.Redirect(302, "/app/");
}

}  // namespace misc_routes
