/*
 * Answers every request with a JSON 404 message, reading no id.
 */
#include "src/app/routing/misc_routes/FollowOpMiscRoute.hpp"

namespace misc_routes {

void FollowOpMiscRoute::Act(engine::Context& c) const {
  c.JSON(404, R"({"message":"operation not found"})");
}

}  // namespace misc_routes
