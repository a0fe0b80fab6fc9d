#pragma once

#include "src/lib/engine/context.hpp"

namespace misc_routes {

// "/follow-op": the poll of a long-running operation. No operation of the system is stored
// yet, so every id names none and the poll answers that it is unknown.
struct FollowOpMiscRoute {
  void Act(engine::Context& c) const;
};

}  // namespace misc_routes
