/*
 * Declares the router for the open root-level pages and the static files; Act calls
 * configureRoutes and then configureAssetsRoutes, and both register on the engine itself rather
 * than under a token-checked group.
 */
#pragma once

#include <memory>

#include "src/app/routing/misc_routes/display_op_misc_route.hpp"
#include "src/app/routing/misc_routes/follow_op_misc_route.hpp"
#include "src/app/routing/misc_routes/openapi_misc_route.hpp"
#include "src/app/routing/misc_routes/ping_misc_route.hpp"
#include "src/app/routing/misc_routes/root_misc_route.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"

namespace routers {

// The root-level endpoints and the static files, open to everybody.
struct MiscRouter : router::Mountable {
  // Static files change only with a release.
  static constexpr const char* kAssetsCacheControl = "max-age=604800";

  // Dereferenced when the routes are mounted, to call GetRootDir(); the assets folder sits under
  // that root.
  std::shared_ptr<config::Config> Config;
  // These five routes are dereferenced only when a request reaches them, since RouteHandler
  // captures the pointer and calls Act per request.
  std::shared_ptr<misc_routes::RootMiscRoute> RootMiscRoute;
  std::shared_ptr<misc_routes::PingMiscRoute> PingMiscRoute;
  std::shared_ptr<misc_routes::OpenapiMiscRoute> OpenapiMiscRoute;
  std::shared_ptr<misc_routes::FollowOpMiscRoute> FollowOpMiscRoute;
  std::shared_ptr<misc_routes::DisplayOpMiscRoute> DisplayOpMiscRoute;

  void Act(const ctx::Context& c, engine::Engine& engine) const override;
  void configureRoutes(engine::Engine& engine) const;
  void configureAssetsRoutes(engine::Engine& engine) const;

  TAVORO_FIELDS(Config, RootMiscRoute, PingMiscRoute, OpenapiMiscRoute, FollowOpMiscRoute,
                DisplayOpMiscRoute)
};

}  // namespace routers
