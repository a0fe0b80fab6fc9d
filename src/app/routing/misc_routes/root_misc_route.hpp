#pragma once

#include "src/lib/engine/context.hpp"

namespace misc_routes {

// "/": the application lives under "/app/".
struct RootMiscRoute {
  void Act(engine::Context& c) const;
};

}  // namespace misc_routes
