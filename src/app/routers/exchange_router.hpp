#pragma once

#include "src/lib/router/root_router.hpp"

namespace routers {

// The endpoints that the development tool calls back on; none are served yet, and the root
// router does not mount it.
struct ExchangeRouter : router::Mountable {
  void Act(const ctx::Context& c, engine::Engine& engine) const override;
};

}  // namespace routers
