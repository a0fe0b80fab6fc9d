#include "src/app/routing/misc_routes/follow_op_misc_route.hpp"

namespace misc_routes {

void FollowOpMiscRoute::Act(engine::Context& c) const {
  c.JSON(404, R"({"message":"operation not found"})");
}

}  // namespace misc_routes
