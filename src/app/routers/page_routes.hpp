#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/list_garden_tasks_app_route.hpp"
#include "src/app/routing/app_routes/list_gardens_app_route.hpp"
#include "src/app/routing/app_routes/list_plant_tasks_app_route.hpp"
#include "src/app/routing/app_routes/list_plantations_app_route.hpp"
#include "src/app/routing/app_routes/list_plants_app_route.hpp"
#include "src/app/routing/app_routes/list_seed_programs_app_route.hpp"
#include "src/app/routing/app_routes/list_users_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plantation_app_route.hpp"
#include "src/app/routing/app_routes/show_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/show_user_app_route.hpp"
#include "src/lib/reflect/fields.hpp"

namespace routers {

// Every page route of "/app", each under its type name, in alphabetical order: the
// order in which AppRouter mounts them.
struct PageRoutes {
  std::shared_ptr<app_routes::HomeAppRoute> HomeAppRoute;
  std::shared_ptr<app_routes::InstructPlannerAppRoute> InstructPlannerAppRoute;
  std::shared_ptr<app_routes::ListGardenTasksAppRoute> ListGardenTasksAppRoute;
  std::shared_ptr<app_routes::ListGardensAppRoute> ListGardensAppRoute;
  std::shared_ptr<app_routes::ListPlantTasksAppRoute> ListPlantTasksAppRoute;
  std::shared_ptr<app_routes::ListPlantationsAppRoute> ListPlantationsAppRoute;
  std::shared_ptr<app_routes::ListPlantsAppRoute> ListPlantsAppRoute;
  std::shared_ptr<app_routes::ListSeedProgramsAppRoute> ListSeedProgramsAppRoute;
  std::shared_ptr<app_routes::ListUsersAppRoute> ListUsersAppRoute;
  std::shared_ptr<app_routes::PerformAnalyseAppRoute> PerformAnalyseAppRoute;
  std::shared_ptr<app_routes::PerformImagesRoutineAppRoute> PerformImagesRoutineAppRoute;
  std::shared_ptr<app_routes::ShowGardenAppRoute> ShowGardenAppRoute;
  std::shared_ptr<app_routes::ShowGardenTaskAppRoute> ShowGardenTaskAppRoute;
  std::shared_ptr<app_routes::ShowPlantAppRoute> ShowPlantAppRoute;
  std::shared_ptr<app_routes::ShowPlantTaskAppRoute> ShowPlantTaskAppRoute;
  std::shared_ptr<app_routes::ShowPlantationAppRoute> ShowPlantationAppRoute;
  std::shared_ptr<app_routes::ShowSeedProgramAppRoute> ShowSeedProgramAppRoute;
  std::shared_ptr<app_routes::ShowUserAppRoute> ShowUserAppRoute;

  TAVORO_FIELDS(HomeAppRoute, InstructPlannerAppRoute, ListGardenTasksAppRoute, ListGardensAppRoute,
                ListPlantTasksAppRoute, ListPlantationsAppRoute, ListPlantsAppRoute,
                ListSeedProgramsAppRoute, ListUsersAppRoute, PerformAnalyseAppRoute,
                PerformImagesRoutineAppRoute, ShowGardenAppRoute, ShowGardenTaskAppRoute,
                ShowPlantAppRoute, ShowPlantTaskAppRoute, ShowPlantationAppRoute,
                ShowSeedProgramAppRoute, ShowUserAppRoute)
};

}  // namespace routers
