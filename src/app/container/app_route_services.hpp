#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind app_routes of the container.
#include "src/app/routing/app_routes/create_garden_app_route.hpp"
#include "src/app/routing/app_routes/create_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/create_plant_app_route.hpp"
#include "src/app/routing/app_routes/create_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/create_plantation_app_route.hpp"
#include "src/app/routing/app_routes/create_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/create_user_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_plantation_app_route.hpp"
#include "src/app/routing/app_routes/delete_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/delete_user_app_route.hpp"
#include "src/app/routing/app_routes/display_weather_forecast_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_plantation_app_route.hpp"
#include "src/app/routing/app_routes/edit_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/edit_user_app_route.hpp"
#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/list_garden_tasks_app_route.hpp"
#include "src/app/routing/app_routes/list_gardens_app_route.hpp"
#include "src/app/routing/app_routes/list_plant_tasks_app_route.hpp"
#include "src/app/routing/app_routes/list_plantations_app_route.hpp"
#include "src/app/routing/app_routes/list_plants_app_route.hpp"
#include "src/app/routing/app_routes/list_seed_programs_app_route.hpp"
#include "src/app/routing/app_routes/list_users_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/new_plantation_app_route.hpp"
#include "src/app/routing/app_routes/new_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/new_user_app_route.hpp"
#include "src/app/routing/app_routes/overview_storage_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/app/routing/app_routes/perform_renew_orders_app_route.hpp"
#include "src/app/routing/app_routes/see_events_app_route.hpp"
#include "src/app/routing/app_routes/see_planner_app_route.hpp"
#include "src/app/routing/app_routes/see_renew_orders_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plantation_app_route.hpp"
#include "src/app/routing/app_routes/show_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/show_user_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plantation_app_route.hpp"
#include "src/app/routing/app_routes/update_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/update_user_app_route.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_APP_ROUTE_SERVICES(X) \
  X(app_routes, CreateGardenAppRoute) \
  X(app_routes, CreateGardenTaskAppRoute) \
  X(app_routes, CreatePlantAppRoute) \
  X(app_routes, CreatePlantTaskAppRoute) \
  X(app_routes, CreatePlantationAppRoute) \
  X(app_routes, CreateSeedProgramAppRoute) \
  X(app_routes, CreateUserAppRoute) \
  X(app_routes, DeleteGardenAppRoute) \
  X(app_routes, DeleteGardenTaskAppRoute) \
  X(app_routes, DeletePlantAppRoute) \
  X(app_routes, DeletePlantTaskAppRoute) \
  X(app_routes, DeletePlantationAppRoute) \
  X(app_routes, DeleteSeedProgramAppRoute) \
  X(app_routes, DeleteUserAppRoute) \
  X(app_routes, DisplayWeatherForecastAppRoute) \
  X(app_routes, EditGardenAppRoute) \
  X(app_routes, EditGardenTaskAppRoute) \
  X(app_routes, EditPlantAppRoute) \
  X(app_routes, EditPlantTaskAppRoute) \
  X(app_routes, EditPlantationAppRoute) \
  X(app_routes, EditSeedProgramAppRoute) \
  X(app_routes, EditUserAppRoute) \
  X(app_routes, HomeAppRoute) \
  X(app_routes, InstructPlannerAppRoute) \
  X(app_routes, ListGardenTasksAppRoute) \
  X(app_routes, ListGardensAppRoute) \
  X(app_routes, ListPlantTasksAppRoute) \
  X(app_routes, ListPlantationsAppRoute) \
  X(app_routes, ListPlantsAppRoute) \
  X(app_routes, ListSeedProgramsAppRoute) \
  X(app_routes, ListUsersAppRoute) \
  X(app_routes, NewGardenAppRoute) \
  X(app_routes, NewGardenTaskAppRoute) \
  X(app_routes, NewPlantAppRoute) \
  X(app_routes, NewPlantTaskAppRoute) \
  X(app_routes, NewPlantationAppRoute) \
  X(app_routes, NewSeedProgramAppRoute) \
  X(app_routes, NewUserAppRoute) \
  X(app_routes, OverviewStorageAppRoute) \
  X(app_routes, PerformAnalyseAppRoute) \
  X(app_routes, PerformImagesRoutineAppRoute) \
  X(app_routes, PerformRenewOrdersAppRoute) \
  X(app_routes, SeeEventsAppRoute) \
  X(app_routes, SeePlannerAppRoute) \
  X(app_routes, SeeRenewOrdersAppRoute) \
  X(app_routes, ShowGardenAppRoute) \
  X(app_routes, ShowGardenTaskAppRoute) \
  X(app_routes, ShowPlantAppRoute) \
  X(app_routes, ShowPlantTaskAppRoute) \
  X(app_routes, ShowPlantationAppRoute) \
  X(app_routes, ShowSeedProgramAppRoute) \
  X(app_routes, ShowUserAppRoute) \
  X(app_routes, UpdateGardenAppRoute) \
  X(app_routes, UpdateGardenTaskAppRoute) \
  X(app_routes, UpdatePlantAppRoute) \
  X(app_routes, UpdatePlantTaskAppRoute) \
  X(app_routes, UpdatePlantationAppRoute) \
  X(app_routes, UpdateSeedProgramAppRoute) \
  X(app_routes, UpdateUserAppRoute) \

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
