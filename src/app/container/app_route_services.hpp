#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind app_routes of the container.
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
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_APP_ROUTE_SERVICES(X) \
  X(app_routes, HomeAppRoute) \
  X(app_routes, InstructPlannerAppRoute) \
  X(app_routes, ListGardenTasksAppRoute) \
  X(app_routes, ListGardensAppRoute) \
  X(app_routes, ListPlantTasksAppRoute) \
  X(app_routes, ListPlantationsAppRoute) \
  X(app_routes, ListPlantsAppRoute) \
  X(app_routes, ListSeedProgramsAppRoute) \
  X(app_routes, ListUsersAppRoute) \
  X(app_routes, PerformAnalyseAppRoute) \
  X(app_routes, PerformImagesRoutineAppRoute) \
  X(app_routes, ShowGardenAppRoute) \
  X(app_routes, ShowGardenTaskAppRoute) \
  X(app_routes, ShowPlantAppRoute) \
  X(app_routes, ShowPlantTaskAppRoute) \
  X(app_routes, ShowPlantationAppRoute) \
  X(app_routes, ShowSeedProgramAppRoute) \
  X(app_routes, ShowUserAppRoute) \

// clang-format on

namespace container {

struct AppRouteServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_APP_ROUTE_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_APP_ROUTE_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<AppRouteServices>;

}  // namespace container
