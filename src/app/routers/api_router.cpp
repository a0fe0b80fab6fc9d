// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/routers/api_router.hpp"

#include "src/app/routers/route_handler.hpp"

namespace routers {

// Creates the group before adding routes, so every route from configureRoutes sits behind the
// token check.
void ApiRouter::Act(const ctx::Context&, engine::Engine& engine) const {
  engine::RouterGroup protectedGroup = group(engine);
  configureRoutes(protectedGroup);
}

// Reports only the seven list routes as read-only and leaves out create and update. Each entry is
// kPath, a slash and the name, e.g. kPath + "/list-users".
std::vector<std::string> ApiRouter::ReadOnlyPaths() const {
  std::vector<std::string> paths;
  // These names must equal the strings passed to group.POST below, or the reported path matches no
  // route.
  for (const char* name : {"list-garden-tasks", "list-gardens", "list-plant-tasks",
                           "list-plantations", "list-plants", "list-seed-programs", "list-users"})
    paths.push_back(std::string(kPath) + "/" + name);
  return paths;
}

engine::RouterGroup ApiRouter::group(engine::Engine& engine) const {
  // Dereferences JwtMiddleware, so that field must be set before Act runs.
  return ProtectedGroup(engine, kPath, *JwtMiddleware);
}

// Registers twenty-one POST routes, seven kinds times create, list and update, in alphabetical
// order. Each RouteHandler wraps the matching route field.
void ApiRouter::configureRoutes(engine::RouterGroup& group) const {
  group.POST("create-garden", RouteHandler(CreateGardenApiRoute));
  group.POST("create-garden-task", RouteHandler(CreateGardenTaskApiRoute));
  group.POST("create-plant", RouteHandler(CreatePlantApiRoute));
  group.POST("create-plant-task", RouteHandler(CreatePlantTaskApiRoute));
  group.POST("create-plantation", RouteHandler(CreatePlantationApiRoute));
  group.POST("create-seed-program", RouteHandler(CreateSeedProgramApiRoute));
  group.POST("create-user", RouteHandler(CreateUserApiRoute));
  // The list routes are POST as well, even though ReadOnlyPaths marks them read-only.
  group.POST("list-garden-tasks", RouteHandler(ListGardenTasksApiRoute));
  group.POST("list-gardens", RouteHandler(ListGardensApiRoute));
  group.POST("list-plant-tasks", RouteHandler(ListPlantTasksApiRoute));
  group.POST("list-plantations", RouteHandler(ListPlantationsApiRoute));
  group.POST("list-plants", RouteHandler(ListPlantsApiRoute));
  group.POST("list-seed-programs", RouteHandler(ListSeedProgramsApiRoute));
  group.POST("list-users", RouteHandler(ListUsersApiRoute));
  group.POST("update-garden", RouteHandler(UpdateGardenApiRoute));
  group.POST("update-garden-task", RouteHandler(UpdateGardenTaskApiRoute));
  group.POST("update-plant", RouteHandler(UpdatePlantApiRoute));
  group.POST("update-plant-task", RouteHandler(UpdatePlantTaskApiRoute));
  group.POST("update-plantation", RouteHandler(UpdatePlantationApiRoute));
  group.POST("update-seed-program", RouteHandler(UpdateSeedProgramApiRoute));
  group.POST("update-user", RouteHandler(UpdateUserApiRoute));
}

}  // namespace routers
