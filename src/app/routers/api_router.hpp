/*
 * Declares the router for the token-checked JSON API: it holds the JWT middleware and twenty-one
 * route objects. The routes cover seven kinds (Garden, GardenTask, Plant, PlantTask, Plantation,
 * SeedProgram, User), and each kind has a Create, a List and an Update route. The TAVORO_FIELDS
 * list at the end is what reflection walks to see and fill these members.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string>
#include <vector>

#include "src/app/routing/api_routes/create_garden_api_route.hpp"
#include "src/app/routing/api_routes/create_garden_task_api_route.hpp"
#include "src/app/routing/api_routes/create_plant_api_route.hpp"
#include "src/app/routing/api_routes/create_plant_task_api_route.hpp"
#include "src/app/routing/api_routes/create_plantation_api_route.hpp"
#include "src/app/routing/api_routes/create_seed_program_api_route.hpp"
#include "src/app/routing/api_routes/create_user_api_route.hpp"
#include "src/app/routing/api_routes/list_garden_tasks_api_route.hpp"
#include "src/app/routing/api_routes/list_gardens_api_route.hpp"
#include "src/app/routing/api_routes/list_plant_tasks_api_route.hpp"
#include "src/app/routing/api_routes/list_plantations_api_route.hpp"
#include "src/app/routing/api_routes/list_plants_api_route.hpp"
#include "src/app/routing/api_routes/list_seed_programs_api_route.hpp"
#include "src/app/routing/api_routes/list_users_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_task_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_task_api_route.hpp"
#include "src/app/routing/api_routes/update_plantation_api_route.hpp"
#include "src/app/routing/api_routes/update_seed_program_api_route.hpp"
#include "src/app/routing/api_routes/update_user_api_route.hpp"
#include "src/lib/engine/router_group.hpp"
#include "src/lib/middlewares/jwt_middleware.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/router/root_router.hpp"

namespace routers {

// The group "/api/v1" behind the token check: the JSON API, one POST route per operation.
struct ApiRouter : router::Mountable {
  // The group prefix, kept as a constant of the type rather than of an instance; AppRouter follows
  // the same pattern with "/app" and passes its kPath to ProtectedGroup.
  static constexpr const char* kPath = "/api/v1";

  // The token check for the group; routers::ProtectedGroup takes a middleware by reference and
  // installs its Act() handler with Use, so this pointer must be set before the group is built.
  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware;
  // Seven Create routes, one per kind; CreateGardenApiRoute, for one, is
  // MaeApiRoute<mae::CreateGardenMae, json_views::CreateGardenJsonView>, an operation paired with
  // a view.
  std::shared_ptr<api_routes::CreateGardenApiRoute> CreateGardenApiRoute;
  std::shared_ptr<api_routes::CreateGardenTaskApiRoute> CreateGardenTaskApiRoute;
  std::shared_ptr<api_routes::CreatePlantApiRoute> CreatePlantApiRoute;
  std::shared_ptr<api_routes::CreatePlantTaskApiRoute> CreatePlantTaskApiRoute;
  std::shared_ptr<api_routes::CreatePlantationApiRoute> CreatePlantationApiRoute;
  std::shared_ptr<api_routes::CreateSeedProgramApiRoute> CreateSeedProgramApiRoute;
  std::shared_ptr<api_routes::CreateUserApiRoute> CreateUserApiRoute;
  // Seven List routes, kinds in byte order of the plural names, so GardenTasks precedes Gardens
  // ('T' before 's') and PlantTasks, Plantations, Plants follow in that order ('T' < 'a' < 's').
  std::shared_ptr<api_routes::ListGardenTasksApiRoute> ListGardenTasksApiRoute;
  std::shared_ptr<api_routes::ListGardensApiRoute> ListGardensApiRoute;
  std::shared_ptr<api_routes::ListPlantTasksApiRoute> ListPlantTasksApiRoute;
  std::shared_ptr<api_routes::ListPlantationsApiRoute> ListPlantationsApiRoute;
  std::shared_ptr<api_routes::ListPlantsApiRoute> ListPlantsApiRoute;
  std::shared_ptr<api_routes::ListSeedProgramsApiRoute> ListSeedProgramsApiRoute;
  std::shared_ptr<api_routes::ListUsersApiRoute> ListUsersApiRoute;
  // Seven Update routes, one per kind; the API has no Delete route, unlike the page routes of
  // "/app".
  std::shared_ptr<api_routes::UpdateGardenApiRoute> UpdateGardenApiRoute;
  std::shared_ptr<api_routes::UpdateGardenTaskApiRoute> UpdateGardenTaskApiRoute;
  std::shared_ptr<api_routes::UpdatePlantApiRoute> UpdatePlantApiRoute;
  std::shared_ptr<api_routes::UpdatePlantTaskApiRoute> UpdatePlantTaskApiRoute;
  std::shared_ptr<api_routes::UpdatePlantationApiRoute> UpdatePlantationApiRoute;
  std::shared_ptr<api_routes::UpdateSeedProgramApiRoute> UpdateSeedProgramApiRoute;
  std::shared_ptr<api_routes::UpdateUserApiRoute> UpdateUserApiRoute;

  void Act(const ctx::Context& c, engine::Engine& engine) const override;
  // The list operations: asked for with a POST, they only read.
  std::vector<std::string> ReadOnlyPaths() const override;
  // The group with the token check in front, before any route is added to it.
  engine::RouterGroup group(engine::Engine& engine) const;
  void configureRoutes(engine::RouterGroup& group) const;

  // The members reflection visits, JwtMiddleware first and then the routes in declaration order; a
  // member declared above but missing here is not seen by reflection, so the two lists must stay
  // in step.
  TAVORO_FIELDS(JwtMiddleware, CreateGardenApiRoute, CreateGardenTaskApiRoute, CreatePlantApiRoute,
                CreatePlantTaskApiRoute, CreatePlantationApiRoute, CreateSeedProgramApiRoute,
                CreateUserApiRoute, ListGardenTasksApiRoute, ListGardensApiRoute,
                ListPlantTasksApiRoute, ListPlantationsApiRoute, ListPlantsApiRoute,
                ListSeedProgramsApiRoute, ListUsersApiRoute, UpdateGardenApiRoute,
                UpdateGardenTaskApiRoute, UpdatePlantApiRoute, UpdatePlantTaskApiRoute,
                UpdatePlantationApiRoute, UpdateSeedProgramApiRoute, UpdateUserApiRoute)
};

}  // namespace routers
