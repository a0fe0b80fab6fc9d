#pragma once

#include "src/lib/engine/context.hpp"
#include "src/lib/in_context/in_context.hpp"

namespace route {

// The shared base of the JSON API routes.
struct ApiRoute {
  void PopulateInContext(const engine::Context& c, in_context::InContext& inContext) const;
};

}  // namespace route
