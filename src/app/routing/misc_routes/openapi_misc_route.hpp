#pragma once

#include "src/lib/engine/context.hpp"

namespace misc_routes {

// "/openapi.json": the interface description, served as a static file from "docs/openapi.json"
// below the working directory of the process (not the root directory).
struct OpenapiMiscRoute {
  static constexpr const char* kPath = "./docs/openapi.json";

  void Act(engine::Context& c) const;
};

}  // namespace misc_routes
