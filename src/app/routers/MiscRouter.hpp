/*
 * Declares MiscRouter, a Mountable that holds the configuration and five root-level route objects
 * as shared pointers and mounts them through Act. Act, configureRoutes and configureAssetsRoutes
 * take the Engine itself, not a RouterGroup as the ajx and api routers do. TAVORO_FIELDS names the
 * six pointer fields, but not the static kAssetsCacheControl, whose max-age of 604800 seconds is
 * seven days.
 */
#pragma once

#include <memory>

#include "src/app/routing/misc_routes/DisplayOpMiscRoute.hpp"
#include "src/app/routing/misc_routes/FollowOpMiscRoute.hpp"
#include "src/app/routing/misc_routes/OpenapiMiscRoute.hpp"
#include "src/app/routing/misc_routes/PingMiscRoute.hpp"
#include "src/app/routing/misc_routes/RootMiscRoute.hpp"
#include "src/lib/config/Config.hpp"
#include "src/lib/reflect/Fields.hpp"
#include "src/lib/router/RootRouter.hpp"

namespace routers {

// The root-level endpoints and the static files, open to everybody.
struct MiscRouter : router::Mountable {
  // Static files change only with a release.
  static constexpr const char* kAssetsCacheControl = "max-age=604800";

  std::shared_ptr<config::Config> Config;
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
