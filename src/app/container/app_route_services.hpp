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

// The app_routes of one kind, wired in app_route_services_event.cpp.
struct AppRouteServicesEvent {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("SeeEventsAppRoute"), self.SeeEventsAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_garden.cpp.
struct AppRouteServicesGarden {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenAppRoute"), self.CreateGardenAppRoute);
    visit(std::string_view("DeleteGardenAppRoute"), self.DeleteGardenAppRoute);
    visit(std::string_view("EditGardenAppRoute"), self.EditGardenAppRoute);
    visit(std::string_view("ListGardensAppRoute"), self.ListGardensAppRoute);
    visit(std::string_view("NewGardenAppRoute"), self.NewGardenAppRoute);
    visit(std::string_view("ShowGardenAppRoute"), self.ShowGardenAppRoute);
    visit(std::string_view("UpdateGardenAppRoute"), self.UpdateGardenAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_garden_task.cpp.
struct AppRouteServicesGardenTask {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateGardenTaskAppRoute"), self.CreateGardenTaskAppRoute);
    visit(std::string_view("DeleteGardenTaskAppRoute"), self.DeleteGardenTaskAppRoute);
    visit(std::string_view("EditGardenTaskAppRoute"), self.EditGardenTaskAppRoute);
    visit(std::string_view("ListGardenTasksAppRoute"), self.ListGardenTasksAppRoute);
    visit(std::string_view("NewGardenTaskAppRoute"), self.NewGardenTaskAppRoute);
    visit(std::string_view("ShowGardenTaskAppRoute"), self.ShowGardenTaskAppRoute);
    visit(std::string_view("UpdateGardenTaskAppRoute"), self.UpdateGardenTaskAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_plant.cpp.
struct AppRouteServicesPlant {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantAppRoute"), self.CreatePlantAppRoute);
    visit(std::string_view("DeletePlantAppRoute"), self.DeletePlantAppRoute);
    visit(std::string_view("EditPlantAppRoute"), self.EditPlantAppRoute);
    visit(std::string_view("ListPlantsAppRoute"), self.ListPlantsAppRoute);
    visit(std::string_view("NewPlantAppRoute"), self.NewPlantAppRoute);
    visit(std::string_view("ShowPlantAppRoute"), self.ShowPlantAppRoute);
    visit(std::string_view("UpdatePlantAppRoute"), self.UpdatePlantAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_plant_task.cpp.
struct AppRouteServicesPlantTask {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantTaskAppRoute"), self.CreatePlantTaskAppRoute);
    visit(std::string_view("DeletePlantTaskAppRoute"), self.DeletePlantTaskAppRoute);
    visit(std::string_view("EditPlantTaskAppRoute"), self.EditPlantTaskAppRoute);
    visit(std::string_view("ListPlantTasksAppRoute"), self.ListPlantTasksAppRoute);
    visit(std::string_view("NewPlantTaskAppRoute"), self.NewPlantTaskAppRoute);
    visit(std::string_view("ShowPlantTaskAppRoute"), self.ShowPlantTaskAppRoute);
    visit(std::string_view("UpdatePlantTaskAppRoute"), self.UpdatePlantTaskAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_plantation.cpp.
struct AppRouteServicesPlantation {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreatePlantationAppRoute"), self.CreatePlantationAppRoute);
    visit(std::string_view("DeletePlantationAppRoute"), self.DeletePlantationAppRoute);
    visit(std::string_view("EditPlantationAppRoute"), self.EditPlantationAppRoute);
    visit(std::string_view("ListPlantationsAppRoute"), self.ListPlantationsAppRoute);
    visit(std::string_view("NewPlantationAppRoute"), self.NewPlantationAppRoute);
    visit(std::string_view("ShowPlantationAppRoute"), self.ShowPlantationAppRoute);
    visit(std::string_view("UpdatePlantationAppRoute"), self.UpdatePlantationAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_seed_program.cpp.
struct AppRouteServicesSeedProgram {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateSeedProgramAppRoute"), self.CreateSeedProgramAppRoute);
    visit(std::string_view("DeleteSeedProgramAppRoute"), self.DeleteSeedProgramAppRoute);
    visit(std::string_view("EditSeedProgramAppRoute"), self.EditSeedProgramAppRoute);
    visit(std::string_view("ListSeedProgramsAppRoute"), self.ListSeedProgramsAppRoute);
    visit(std::string_view("NewSeedProgramAppRoute"), self.NewSeedProgramAppRoute);
    visit(std::string_view("ShowSeedProgramAppRoute"), self.ShowSeedProgramAppRoute);
    visit(std::string_view("UpdateSeedProgramAppRoute"), self.UpdateSeedProgramAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_tools.cpp.
struct AppRouteServicesTools {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("DisplayWeatherForecastAppRoute"), self.DisplayWeatherForecastAppRoute);
    visit(std::string_view("HomeAppRoute"), self.HomeAppRoute);
    visit(std::string_view("InstructPlannerAppRoute"), self.InstructPlannerAppRoute);
    visit(std::string_view("OverviewStorageAppRoute"), self.OverviewStorageAppRoute);
    visit(std::string_view("PerformAnalyseAppRoute"), self.PerformAnalyseAppRoute);
    visit(std::string_view("PerformImagesRoutineAppRoute"), self.PerformImagesRoutineAppRoute);
    visit(std::string_view("PerformRenewOrdersAppRoute"), self.PerformRenewOrdersAppRoute);
    visit(std::string_view("SeePlannerAppRoute"), self.SeePlannerAppRoute);
    visit(std::string_view("SeeRenewOrdersAppRoute"), self.SeeRenewOrdersAppRoute);
  }
};

// The app_routes of one kind, wired in app_route_services_user.cpp.
struct AppRouteServicesUser {
  using Part = AppRouteServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("CreateUserAppRoute"), self.CreateUserAppRoute);
    visit(std::string_view("DeleteUserAppRoute"), self.DeleteUserAppRoute);
    visit(std::string_view("EditUserAppRoute"), self.EditUserAppRoute);
    visit(std::string_view("ListUsersAppRoute"), self.ListUsersAppRoute);
    visit(std::string_view("NewUserAppRoute"), self.NewUserAppRoute);
    visit(std::string_view("ShowUserAppRoute"), self.ShowUserAppRoute);
    visit(std::string_view("UpdateUserAppRoute"), self.UpdateUserAppRoute);
  }
};

extern template struct PartWiring<AppRouteServicesEvent>;
extern template struct PartWiring<AppRouteServicesGarden>;
extern template struct PartWiring<AppRouteServicesGardenTask>;
extern template struct PartWiring<AppRouteServicesPlant>;
extern template struct PartWiring<AppRouteServicesPlantTask>;
extern template struct PartWiring<AppRouteServicesPlantation>;
extern template struct PartWiring<AppRouteServicesSeedProgram>;
extern template struct PartWiring<AppRouteServicesTools>;
extern template struct PartWiring<AppRouteServicesUser>;

extern template struct FieldWiring<std::shared_ptr<app_routes::CreateGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::CreatePlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::CreatePlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::CreatePlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::CreateUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeletePlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeletePlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeletePlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DeleteUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::DisplayWeatherForecastAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditPlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditPlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditPlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::EditUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::HomeAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::InstructPlannerAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListGardenTasksAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListGardensAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListPlantTasksAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListPlantationsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListPlantsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListSeedProgramsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ListUsersAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewPlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewPlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewPlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::NewUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::OverviewStorageAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::PerformAnalyseAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::PerformImagesRoutineAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::PerformRenewOrdersAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::SeeEventsAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::SeePlannerAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::SeeRenewOrdersAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowPlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowPlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowPlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::ShowUserAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateGardenAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateGardenTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdatePlantAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdatePlantTaskAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdatePlantationAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateSeedProgramAppRoute>>;
extern template struct FieldWiring<std::shared_ptr<app_routes::UpdateUserAppRoute>>;

}  // namespace container
