#pragma once

#include "src/lib/engine/context.hpp"

namespace misc_routes {

// "/ping": the health check, open to everybody.
struct PingMiscRoute {
  void Act(engine::Context& c) const;
};

}  // namespace misc_routes
