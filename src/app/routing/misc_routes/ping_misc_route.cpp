#include "src/app/routing/misc_routes/ping_misc_route.hpp"

namespace misc_routes {

// Answers every request with a 200 JSON pong message.
void PingMiscRoute::Act(engine::Context& c) const {
  c.JSON(200, R"({"message":"pong"})");
}

}  // namespace misc_routes
