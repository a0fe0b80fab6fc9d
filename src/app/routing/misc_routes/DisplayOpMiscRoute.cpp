/*
 * Answers every request with a plain-text 404, reading no id.
 */
#include "src/app/routing/misc_routes/DisplayOpMiscRoute.hpp"

namespace misc_routes {

void DisplayOpMiscRoute::Act(engine::Context& c) const {
  c.String(404, "operation not found");
}

}  // namespace misc_routes
