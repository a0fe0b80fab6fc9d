#pragma once

#include "src/lib/engine/context.hpp"

namespace misc_routes {

// "/display-op": the page of a long-running operation. No operation of the system is stored
// yet, so every id names none and the page answers that it is unknown.
struct DisplayOpMiscRoute {
  void Act(engine::Context& c) const;
};

}  // namespace misc_routes
