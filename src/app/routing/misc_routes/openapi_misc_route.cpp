/*
 * Serves the interface description file at kPath through the engine's static-file helper.
 */
#include "src/app/routing/misc_routes/openapi_misc_route.hpp"

#include "src/lib/engine/static_files.hpp"

namespace misc_routes {

void OpenapiMiscRoute::Act(engine::Context& c) const { engine::ServeFile(c, kPath); }

}  // namespace misc_routes
