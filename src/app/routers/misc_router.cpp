/*
 * Registers the root-level GET pages directly on the engine, then a "/" group that serves the
 * assets directory under two prefixes with a cache header.
 */
#include "src/app/routers/misc_router.hpp"

#include "src/app/routers/route_handler.hpp"

namespace routers {

void MiscRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  configureRoutes(engine);
  configureAssetsRoutes(engine);
}

void MiscRouter::configureRoutes(engine::Engine& engine) const {
  engine.GET("/", RouteHandler(RootMiscRoute));
  engine.GET("/ping", RouteHandler(PingMiscRoute));
  engine.GET("/openapi.json", RouteHandler(OpenapiMiscRoute));
  engine.GET("/follow-op", RouteHandler(FollowOpMiscRoute));
  engine.GET("/display-op", RouteHandler(DisplayOpMiscRoute));
}

void MiscRouter::configureAssetsRoutes(engine::Engine& engine) const {
  engine::RouterGroup assets = engine.Group("/");
  // Sets the header, then calls c.Next() so the static handler still runs; as group middleware it
  // touches only these asset paths.
  assets.Use([](engine::Context& c) {
    c.Header("Cache-Control", kAssetsCacheControl);
    c.Next();
  });
  const std::string dir = Config->GetRootDir() + "/assets";
  assets.Static("/assets", dir);
  assets.Static("/assets-kit", dir);
}

}  // namespace routers
