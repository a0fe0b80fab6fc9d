#include "src/app/routing/misc_routes/display_op_misc_route.hpp"

namespace misc_routes {

void DisplayOpMiscRoute::Act(engine::Context& c) const {
  c.String(404, "operation not found");
}

}  // namespace misc_routes
